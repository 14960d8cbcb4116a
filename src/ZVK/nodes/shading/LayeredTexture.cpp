/*
 * Transfers a stack of texture layers and lists their channels as inputs. After the texture's own
 * fields, text gives each layer a line with its blend mode as a word, while binary puts the modes
 * in one array ahead of the channels.
 */
#include <ZVK/nodes/shading/LayeredTexture.h>

#include <ZVK/io/FieldIO.h>

namespace ZVK
{
namespace
{

constexpr ZCodeWord kBlendWords[] = {
    {kBlendNone, "none"},
    {kBlendOver, "over"},
    {kBlendIn, "in"},
    {kBlendOut, "out"},
    {kBlendAdd, "add"},
    {kBlendSubtract, "subtract"},
    {kBlendMultiply, "multiply"},
    {kBlendDifference, "difference"},
    {kBlendLighten, "lighten"},
    {kBlendDarken, "darken"},
    {kBlendSaturate, "saturate"},
    {kBlendDesaturate, "desaturate"},
    {kBlendIlluminate, "illuminate"},
};

// Both forms use these bounds for a layer. They cover the channel alone, 22 bytes or 7 tokens,
// because the binary form holds the mode elsewhere.
SizeOf<ZTextureLayer> SizeOfLayers(ZArray<ZTextureLayer>& layers)
{
    return {layers, ZColourChannel::kLeastBytes, ZColourChannel::kTokens};
}

} // namespace

ZArray<ZColourChannel*> ZLayeredTexture::GetInputs()
{
    ZArray<ZColourChannel*> inputs = ZTexture::GetInputs();
    for (ZTextureLayer& layer : m_layers)
        inputs.Append(&layer.texture);
    return inputs;
}

void ZLayeredTexture::Fields(ZFieldIO& io)
{
    ZTexture::Fields(io);
    io.IsText() ? TextFields(io) : BinaryFields(io);
}

void ZLayeredTexture::TextFields(ZFieldIO& io)
{
    io.Format("inputs %\n", SizeOfLayers(m_layers));
    for (auto& [texture, mode] : io.Elements(m_layers))
        io.Format("\t\ttexture % input % mode %\n", texture.colour, texture.input, Worded{mode, kBlendWords});
}

void ZLayeredTexture::BinaryFields(ZFieldIO& io)
{
    // The modes stand ahead of the layers in the file, so a write has to gather them first.
    ZArray<u32> modes;
    for (const ZTextureLayer& layer : m_layers)
        modes.Append(layer.mode);
    io.Array(modes);

    // The file counts the two apart. A layer without a mode gets "none"; a mode without a layer means nothing.
    io.Values(SizeOfLayers(m_layers));
    // Pairs modes with layers by position. With three layers and two modes, the third layer asks
    // for index 2, which is past the end, and becomes kBlendNone.
    u32 i = 0;
    for (ZTextureLayer& layer : io.Elements(m_layers))
    {
        io.Values(layer.texture);
        layer.mode = modes.ValueAt(i++);
    }
}

} // namespace ZVK
