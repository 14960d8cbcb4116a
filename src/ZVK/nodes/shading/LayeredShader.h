#pragma once

#include <ZVK/nodes/shading/SurfaceShader.h>

namespace ZVK
{

extern const ZPropertyAccessor ZLayeredShaderPropertyAccessor;

struct ZShaderLayer
{
    /// Names one of the three.
    using Channel = ZColourChannel ZShaderLayer::*;

    ZColourChannel colour{"colour"};
    ZColourChannel transparency{"transparency"};
    ZColourChannel glow{"glow"};
};

/// A stack of layers, each with a colour, a transparency and a glow that other shading nodes may drive.
class ZLayeredShader : public ZNode<ZLayeredShader, ZSurfaceShader, TypeId::kLayeredShader>
{
public:
    using ZNode::ZNode;

    const ZArray<ZShaderLayer>& GetLayers() const { return m_layers; }
    u32 GetNumLayers() const { return m_layers.Size(); }
    void SetNumLayers(u32 count) { m_layers.Resize(count); }

    /// An index out of range is logged, and gives false or null. A node of another model is refused.
    bool SetLayer(u32 index, const ZBase* colour, const ZBase* transparency, const ZBase* glow);
    ZShadingNode* GetColourLayer(u32 index) const { return GetLayerInput(index, &ZShaderLayer::colour); }
    ZShadingNode* GetTransparencyLayer(u32 index) const { return GetLayerInput(index, &ZShaderLayer::transparency); }
    ZShadingNode* GetGlowLayer(u32 index) const { return GetLayerInput(index, &ZShaderLayer::glow); }
    ZShadingNode* GetLayerInput(u32 index, ZShaderLayer::Channel channel) const;
    /// Takes one node of the model for each layer, and no other number. Any but a material clears that layer's input.
    bool SetLayerMaterials(ZShaderLayer::Channel channel, const ZArray<ZBase*>& materials);

    bool GetIsTexture() const { return m_compositingFlag == kCompositeTextures; }
    /// Refuses anything but 0 and 1.
    bool SetIsTexture(u32 flag);

    ZArray<ZColourChannel*> GetInputs() override;
    const ZPropertyAccessor* GetPropertyAccessor() const override { return &ZLayeredShaderPropertyAccessor; }

protected:
    void Fields(ZFieldIO& io) override;
    void ReadVersion3(ZFieldIO& io) override;

private:
    static constexpr u32 kCompositeTextures = 1;

    bool CheckLayerIndex(u32 index) const;

    ZArray<ZShaderLayer> m_layers;
    u32 m_compositingFlag = 0;
};

} // namespace ZVK
