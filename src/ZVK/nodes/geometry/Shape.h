#pragma once

#include <ZVK/model/Base.h>
#include <ZVK/support/Holders.h>

namespace ZVK
{

class ZInstance;

extern const ZPropertyAccessor ZShapePropertyAccessor;

/// The base of every node that bones place in the world, through instances. A copy has none.
class ZShape : public ZNode<ZShape, ZBase, TypeId::kShape>
{
public:
    using ZNode::ZNode;

    bool GetInstances(ZArray<ZInstance*>& out) const;

    /// Whether an instance may bind a texture to the uv set. Only meshes have uv sets.
    virtual bool AcceptsUvSet(const std::string& /*name*/) const { return false; }

    void PreDelete(std::set<u32>& ids) override;
    bool NodeDeath(u32 id) override;
    const ZPropertyAccessor* GetPropertyAccessor() const override { return &ZShapePropertyAccessor; }

private:
    friend class ZModel;

    ZUncopied<ZArray<u32>> m_instanceIds; ///< ascending; no file has them, the model keeps them
};

} // namespace ZVK
