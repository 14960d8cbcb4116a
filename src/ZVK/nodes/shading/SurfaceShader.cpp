/*
 * Adds the transparency channel to the inputs, fields and properties of ZMaterial, each time after
 * those of the base.
 */
#include <ZVK/nodes/shading/SurfaceShader.h>

#include <ZVK/io/FieldIO.h>
#include <ZVK/model/Property.h>

namespace ZVK
{

ZArray<ZColourChannel*> ZSurfaceShader::GetInputs()
{
    ZArray<ZColourChannel*> inputs = ZMaterial::GetInputs();
    inputs.Append(&m_transparency);
    return inputs;
}

void ZSurfaceShader::Fields(ZFieldIO& io)
{
    ZMaterial::Fields(io);
    // A version 3 file has the transparency in its head, which ReadVersion3 takes.
    if (io.Since(4))
        io.Values(m_transparency);
}

// clang-format off
const ZPropertyAccessor ZSurfaceShaderPropertyAccessor{ZSurfaceShader::kType, ZMaterialPropertyAccessor, {
    Property<&ZSurfaceShader::GetTransparency, &ZSurfaceShader::SetTransparency>(3, "transparency", kAnimatable),
}};
// clang-format on

} // namespace ZVK
