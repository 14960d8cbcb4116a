#pragma once

#include <ZVK/nodes/shading/Texture.h>

namespace ZVK
{

extern const ZPropertyAccessor ZEnvMapPropertyAccessor;

/// The base of the maps of a scene's surroundings.
class ZEnvMap : public ZNode<ZEnvMap, ZTexture, TypeId::kEnvMap>
{
public:
    using ZNode::ZNode;

    /// What orients the map, apart from the slots of its images: any node of this model, as a rule a 3D placement.
    ZBase* GetPlacement() const { return Resolve(m_placement); }
    bool SetPlacement(const ZBase* placement) { return Link(m_placement, placement, TypeId::kBase); }

    bool NodeDeath(u32 id) override;
    const ZPropertyAccessor* GetPropertyAccessor() const override { return &ZEnvMapPropertyAccessor; }

protected:
    /// In text each class has the placement among its own lines.
    void Fields(ZFieldIO& io) override;

    u32 m_placement = 0;
};

} // namespace ZVK
