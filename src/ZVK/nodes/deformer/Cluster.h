#pragma once

#include <ZVK/nodes/deformer/ClusterBase.h>

namespace ZVK
{

extern const ZPropertyAccessor ZClusterPropertyAccessor;

/// Moves weighted points with a handle transform that exists for it alone.
class ZCluster : public ZNode<ZCluster, ZClusterBase, TypeId::kCluster>
{
public:
    using ZNode::ZNode;

    void PreDelete(std::set<u32>& ids) override;
    bool NodeDeath(u32 id) override;
    const ZPropertyAccessor* GetPropertyAccessor() const override { return &ZClusterPropertyAccessor; }
};

} // namespace ZVK
