/*
 * Gives materials their colour channel and hardware shader link, finds the instances that use a
 * material, and reads the head of version-3 materials. Fields sends an older file to the virtual
 * ReadVersion3; a class whose files have the head reads it there with ReadVersion3Head, which
 * keeps two values in this class and returns the rest.
 */
#include <ZVK/nodes/shading/Material.h>

#include <ZVK/io/FieldIO.h>
#include <ZVK/model/Instance.h>
#include <ZVK/model/Model.h>
#include <ZVK/model/Property.h>
#include <ZVK/nodes/shading/HwShader.h>

namespace ZVK
{

ZHwShader* ZMaterial::GetHardwareShader() const
{
    return Resolve<ZHwShader>(m_hardwareShader);
}

bool ZMaterial::SetHardwareShader(const ZBase* shader)
{
    return shader && Link(m_hardwareShader, shader, TypeId::kHwShader);
}

bool ZMaterial::GetInstances(ZArray<ZInstance*>& out) const
{
    ZArray<ZInstance*> all;
    GetModel()->GetInstances(all);
    for (ZInstance* instance : all)
        for (const ZMaterial* material : instance->GetMaterials())
            if (material == this)
                out.Append(instance);
    // True even if no instance was found, so a caller has to look at the array.
    return true;
}

void ZMaterial::Fields(ZFieldIO& io)
{
    ZShadingNode::Fields(io);
    if (!io.Since(4))
        return ReadVersion3(io);
    io.Field("hw_shader", m_hardwareShader);
    io.Values(m_colour);
}

ZMaterial::Version3Head ZMaterial::ReadVersion3Head(ZFieldIO& io)
{
    // Text holds a colour and its input as two entries. Binary holds the whole channel with its
    // name, which is compared with the keyword only where checksName asks for it.
    const auto read = [&io](ZColourChannel& channel, bool checksName) {
        if (io.IsText())
        {
            io.Field(std::string_view(channel.GetKeyword()), channel.colour);
            return io.Field("tex", channel.input);
        }
        io.Values(channel);
        if (checksName && channel.name != channel.GetKeyword())
            io.Fail();
    };
    const bool isLit = GetFn(TypeId::kLambert);

    Version3Head head;
    read(head.ambient, isLit);
    read(head.colour, true);
    // A plain Lambert has no specular entry in text. In the other cases the entry must be read
    // even if the class has no use for it, or the reads after it would start at the wrong place.
    if (io.IsBinary() || GetApiType() != TypeId::kLambert)
        read(head.specular, isLit);
    read(head.incandescence, false);
    read(head.transparency, false);
    if (io.IsBinary())
        io.Values(head.shininess);
    io.Field("bump_map", head.bumpMap);
    io.Field("env_map", head.envMap);
    io.Field("hw_shader", m_hardwareShader);
    // Keeps this channel's own name, "colour", where the head's is "color".
    m_colour.TakeValue(head.colour);
    return head;
}

// clang-format off
const ZPropertyAccessor ZMaterialPropertyAccessor{ZMaterial::kType, ZRootPropertyAccessor, {
    Property<&ZMaterial::GetHardwareShader, &ZMaterial::SetHardwareShader>(1, "hardwareShader"),
    Property<&ZMaterial::GetDiffuse, &ZMaterial::SetDiffuse>(2, "diffuse", kAnimatable),
}};
// clang-format on

} // namespace ZVK
