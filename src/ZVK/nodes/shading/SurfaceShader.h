/*
 * Extends a material with one more colour channel, whose plain colour is open to callers and whose
 * input takes part in the deletion rules through GetInputs.
 */
#pragma once

#include <ZVK/nodes/shading/Material.h>

namespace ZVK
{

extern const ZPropertyAccessor ZSurfaceShaderPropertyAccessor;

/// A colour and a transparency that no light affects.
class ZSurfaceShader : public ZNode<ZSurfaceShader, ZMaterial, TypeId::kSurfaceShader>
{
public:
    using ZNode::ZNode;

    const ZColour& GetTransparency() const { return m_transparency.colour; }
    // Changes the colour alone, so an input that drives the channel stays linked.
    void SetTransparency(const ZColour& colour) { m_transparency.colour = colour; }
    const ZColourChannel& GetTransparencyChannel() const { return m_transparency; }

    ZArray<ZColourChannel*> GetInputs() override;
    const ZPropertyAccessor* GetPropertyAccessor() const override { return &ZSurfaceShaderPropertyAccessor; }

protected:
    void Fields(ZFieldIO& io) override;
    void ReadVersion3(ZFieldIO& io) override { m_transparency = ReadVersion3Head(io).transparency; }

private:
    ZColourChannel m_transparency{"transparency"};
};

} // namespace ZVK
