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
    return true;
}

void ZMaterial::Fields(ZFieldIO& io)
{
    ZShadingNode::Fields(io);
    if (io.Since(4))
    {
        io.Field("hw_shader", m_hardwareShader);
        io.Values(m_colour);
    }
}

// clang-format off
const ZPropertyAccessor ZMaterialPropertyAccessor{ZMaterial::kType, ZRootPropertyAccessor, {
    Property<&ZMaterial::GetHardwareShader, &ZMaterial::SetHardwareShader>(1, "hardwareShader"),
    Property<&ZMaterial::GetDiffuse, &ZMaterial::SetDiffuse>(2, "diffuse", kAnimatable),
}};
// clang-format on

} // namespace ZVK
