#pragma once

#include <ZVK/nodes/shading/Texture.h>

namespace ZVK
{

enum ZBlendMode : u32
{
    kBlendNone,
    kBlendOver,
    kBlendIn,
    kBlendOut,
    kBlendAdd,
    kBlendSubtract,
    kBlendMultiply,
    kBlendDifference,
    kBlendLighten,
    kBlendDarken,
    kBlendSaturate,
    kBlendDesaturate,
    kBlendIlluminate,
};

struct ZTextureLayer
{
    ZColourChannel texture{"texture"};
    u32 mode = kBlendNone;
};

/// A stack of textures, each blended with the others in a mode of its own.
class ZLayeredTexture : public ZNode<ZLayeredTexture, ZTexture, TypeId::kLayeredTexture>
{
public:
    using ZNode::ZNode;

    const ZArray<ZTextureLayer>& GetLayers() const { return m_layers; }

    ZArray<ZColourChannel*> GetInputs() override;

protected:
    void Fields(ZFieldIO& io) override;

private:
    void TextFields(ZFieldIO& io);
    void BinaryFields(ZFieldIO& io);

    ZArray<ZTextureLayer> m_layers;
};

} // namespace ZVK
