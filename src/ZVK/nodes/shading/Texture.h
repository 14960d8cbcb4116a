#pragma once

#include <ZVK/nodes/shading/ShadingNode.h>

namespace ZVK
{

class ZTexPlacement2D;

extern const ZPropertyAccessor ZTexturePropertyAccessor;

/// The base of textures: a fixed number of slots, each for a 2D placement. This class itself has none.
class ZTexture : public ZNode<ZTexture, ZShadingNode, TypeId::kTexture>
{
public:
    using ZNode::ZNode;

    u32 GetNumPlacements() const { return m_slots.Size(); }
    ZTexPlacement2D* GetPlacement(u32 slot) const;
    /// Takes null, and refuses a slot that the texture lacks and a node that is no 2D placement of this model.
    bool SetPlacement(const ZBase* placement, u32 slot);

    /// Clears only the first slot that holds the node.
    bool NodeDeath(u32 id) override;
    const ZPropertyAccessor* GetPropertyAccessor() const override { return &ZTexturePropertyAccessor; }

protected:
    /// The binary form has the slots here. In text each class gives its own their keywords.
    void Fields(ZFieldIO& io) override;

    ZArray<u32> m_slots; ///< never fewer than the constructor made
};

} // namespace ZVK
