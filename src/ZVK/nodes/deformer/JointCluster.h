#pragma once

#include <ZVK/nodes/deformer/ClusterBase.h>

namespace ZVK
{

extern const ZPropertyAccessor ZJointClusterPropertyAccessor;

/// Binds weighted points rigidly to a joint of a skeleton.
class ZJointCluster : public ZNode<ZJointCluster, ZClusterBase, TypeId::kJointCluster>
{
public:
    using ZNode::ZNode;

    const ZPropertyAccessor* GetPropertyAccessor() const override { return &ZJointClusterPropertyAccessor; }
};

} // namespace ZVK
