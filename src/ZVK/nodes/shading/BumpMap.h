/*
 * Declares a texture with a depth and a single placement slot; its placement accessors pass index
 * 0 to the texture base, which does the work.
 */
#pragma once

#include <ZVK/nodes/shading/Texture.h>

namespace ZVK
{

extern const ZPropertyAccessor ZBumpMapPropertyAccessor;

/// Roughens a surface by the image of one 2D placement.
class ZBumpMap : public ZNode<ZBumpMap, ZTexture, TypeId::kBumpMap>
{
public:
    // Slot 0 must exist before Fields or the placement accessors index it.
    explicit ZBumpMap(ZModel* model) : ZNode(model) { m_slots.Resize(1); }

    float GetBumpDepth() const { return m_bumpDepth; }
    void SetBumpDepth(float value) { m_bumpDepth = value; }
    ZTexPlacement2D* GetPlacement() const { return ZTexture::GetPlacement(0); }
    bool SetPlacement(const ZBase* placement) { return ZTexture::SetPlacement(placement, 0); }

    const ZPropertyAccessor* GetPropertyAccessor() const override { return &ZBumpMapPropertyAccessor; }

protected:
    void Fields(ZFieldIO& io) override;

private:
    float m_bumpDepth = 0;
};

} // namespace ZVK
