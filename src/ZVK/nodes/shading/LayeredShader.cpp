/*
 * Keeps a stack of layers whose three channels hold the ids of other nodes, and carries it to and
 * from files. From version 4 on, Fields transfers the stack layer by layer, while ReadVersion3
 * reads three separate lists of ids and joins them by index. The property helpers near the end
 * turn the stack the other way round and show one channel across all layers as an array.
 */
#include <ZVK/nodes/shading/LayeredShader.h>

#include <ZVK/io/FieldIO.h>
#include <ZVK/model/Property.h>

namespace ZVK
{

bool ZLayeredShader::CheckLayerIndex(u32 index) const
{
    if (index < m_layers.Size())
        return true;
    GetLogger()->Log(kLogError, "invalid layer_index specified");
    return false;
}

bool ZLayeredShader::SetLayer(u32 index, const ZBase* colour, const ZBase* transparency, const ZBase* glow)
{
    // All checks come before the first write, so a refusal leaves all three inputs as they were.
    // The index is checked first, so a bad one is logged whatever the nodes are.
    if (!CheckLayerIndex(index) || !HoldsAllOf(std::initializer_list<const ZBase*>{colour, transparency, glow}))
        return false;
    m_layers[index].colour.input = IdOf(colour);
    m_layers[index].transparency.input = IdOf(transparency);
    m_layers[index].glow.input = IdOf(glow);
    return true;
}

ZShadingNode* ZLayeredShader::GetLayerInput(u32 index, ZShaderLayer::Channel channel) const
{
    // The channel is a pointer to member: with &ZShaderLayer::glow this resolves
    // m_layers[index].glow.input.
    return CheckLayerIndex(index) ? Resolve<ZShadingNode>((m_layers[index].*channel).input) : nullptr;
}

bool ZLayeredShader::SetLayerMaterials(ZShaderLayer::Channel channel, const ZArray<ZBase*>& materials)
{
    // With three layers, a list of two nodes is refused and no layer changes.
    if (materials.Size() != m_layers.Size() || !HoldsAllOf(materials))
        return false;
    for (u32 i = 0; i < m_layers.Size(); ++i)
        (m_layers[i].*channel).input = IdOf(NodeCast<ZMaterial>(materials[i]));
    return true;
}

bool ZLayeredShader::SetIsTexture(u32 flag)
{
    if (flag > kCompositeTextures)
        return false;
    m_compositingFlag = flag;
    return true;
}

ZArray<ZColourChannel*> ZLayeredShader::GetInputs()
{
    // The base's channels come first, then colour, transparency and glow of each layer in turn.
    // The pointers reach into the elements of m_layers, so they should not be kept across a change
    // in the number of layers.
    ZArray<ZColourChannel*> inputs = ZSurfaceShader::GetInputs();
    for (ZShaderLayer& layer : m_layers)
        for (ZColourChannel* channel : {&layer.colour, &layer.transparency, &layer.glow})
            inputs.Append(channel);
    return inputs;
}

void ZLayeredShader::Fields(ZFieldIO& io)
{
    ZSurfaceShader::Fields(io);
    // The flag stands before the version check because older files carry it too.
    io.Format("compositing_flag %\n", m_compositingFlag);
    if (!io.Since(4))
        return;

    // A layer is three channels, so it takes at least 3 * 22 = 66 bytes or 3 * 7 = 21 tokens.
    constexpr u32 kChannels = 3;
    io.Format("inputs %\n",
              SizeOf(m_layers, kChannels * ZColourChannel::kLeastBytes, kChannels * ZColourChannel::kTokens));
    for (ZShaderLayer& layer : io.Elements(m_layers))
    {
        // The break goes before each layer but the first, so none follows the last.
        if (&layer != m_layers.begin())
            io.Format("\n");
        io.Format("\t%\t%\t%", layer.colour, layer.transparency, layer.glow);
    }
}

void ZLayeredShader::ReadVersion3(ZFieldIO& io)
{
    ZSurfaceShader::ReadVersion3(io);
    // Reads one list: its size under the keyword, then the ids. The three calls below must keep
    // their order, which is that of the file.
    const auto readIds = [&io](const ZExpected& keyword) {
        ZArray<u32> ids;
        io.Field(keyword, SizeOf(ids));
        io.Each("%", ids);
        return ids;
    };
    const ZArray<u32> colours = readIds("colour_inputs");
    const ZArray<u32> transparencies = readIds("transparency_inputs");
    const ZArray<u32> glows = readIds("glow_inputs");
    // After a failed read the lists may be incomplete, so their sizes are not worth comparing.
    if (!io.IsGood())
        return;
    // The lists are joined by index, so sizes of 2, 2 and 1 fail: the second layer would have no
    // glow. m_layers is still untouched at this point.
    if (transparencies.Size() != colours.Size() || glows.Size() != colours.Size())
        return io.Fail("Layered Shader inputs are invalid. Aborting the reading of the layered shader");

    m_layers.Resize(colours.Size());
    for (u32 i = 0; i < m_layers.Size(); ++i)
    {
        m_layers[i].colour.input = colours[i];
        m_layers[i].transparency.input = transparencies[i];
        m_layers[i].glow.input = glows[i];
    }
}

namespace
{

// A null result is appended too, so that entry i belongs to layer i and the array has the size
// that SetLayerMaterials asks for.
template <ZShaderLayer::Channel Channel>
ZArray<ZBase*> GetLayerInputs(const ZLayeredShader& shader)
{
    ZArray<ZBase*> inputs;
    for (u32 i = 0; i < shader.GetNumLayers(); ++i)
        inputs.Append(shader.GetLayerInput(i, Channel));
    return inputs;
}

template <ZShaderLayer::Channel Channel>
bool SetLayerInputs(ZLayeredShader& shader, const ZArray<ZBase*>& inputs)
{
    return shader.SetLayerMaterials(Channel, inputs);
}

template <ZShaderLayer::Channel Channel>
ZPropertyDesc LayersProperty(u32 id, std::string_view name)
{
    return Property<&GetLayerInputs<Channel>, &SetLayerInputs<Channel>>(id, name, kNoFlags, TypeId::kMaterial);
}

// The bool becomes 0 or 1, both of which the member function accepts, so this one does not refuse.
bool SetIsTexture(ZLayeredShader& shader, bool isTexture)
{
    return shader.SetIsTexture(isTexture);
}

} // namespace

// The surface shader's transparency is no property here: its id is that of "num_layers".
// clang-format off
const ZPropertyAccessor ZLayeredShaderPropertyAccessor{ZLayeredShader::kType, ZMaterialPropertyAccessor, {
    Property<&ZLayeredShader::GetNumLayers, &ZLayeredShader::SetNumLayers>(3, "num_layers"),
    LayersProperty<&ZShaderLayer::glow>(4, "glow_layers"),
    LayersProperty<&ZShaderLayer::transparency>(5, "transparency_layers"),
    LayersProperty<&ZShaderLayer::colour>(6, "colour_layers"),
    Property<&ZLayeredShader::GetIsTexture, &SetIsTexture>(7, "is_texture"),
}};
// clang-format on

} // namespace ZVK
