/*
 * Carries the tangents, correlations, roughness, rotation, refractive index and reflectivity flag
 * of the material after the fields of ZSpecular, and lists all but the flag as animatable
 * properties 10 to 16. The order of the calls is the order in a file, so a field put in the middle
 * would shift those after it.
 */
#include <ZVK/nodes/shading/Anisotropic.h>

#include <ZVK/io/FieldIO.h>
#include <ZVK/model/Property.h>

namespace ZVK
{

void ZAnisotropic::Fields(ZFieldIO& io)
{
    ZSpecular::Fields(io);
    io.Field("tangentu", m_tangentU);
    io.Field("tangentv", m_tangentV);
    io.Field("correlation_x", m_correlationX);
    io.Field("correlation_y", m_correlationY);
    io.Field("roughness", m_roughness);
    io.Field("rotate_angle", m_rotateAngle);
    io.Field("refractive_index", m_refractiveIndex);
    // Carried in files but absent from the table below, so it cannot be reached as a property of
    // this class.
    io.Field("anisotropic_reflectivity", m_anisotropicReflectivity);
}

// clang-format off
const ZPropertyAccessor ZAnisotropicPropertyAccessor{ZAnisotropic::kType, ZSpecularPropertyAccessor, {
    Property<&ZAnisotropic::GetTangentU, &ZAnisotropic::SetTangentU>(10, "tangentu", kAnimatable),
    Property<&ZAnisotropic::GetTangentV, &ZAnisotropic::SetTangentV>(11, "tangentv", kAnimatable),
    Property<&ZAnisotropic::GetCorrelationX, &ZAnisotropic::SetCorrelationX>(12, "correlation_x", kAnimatable),
    Property<&ZAnisotropic::GetCorrelationY, &ZAnisotropic::SetCorrelationY>(13, "correlation_y", kAnimatable),
    Property<&ZAnisotropic::GetRoughness, &ZAnisotropic::SetRoughness>(14, "roughness", kAnimatable),
    Property<&ZAnisotropic::GetRotateAngle, &ZAnisotropic::SetRotateAngle>(15, "rotate_angle", kAnimatable),
    Property<&ZAnisotropic::GetRefractiveIndex, &ZAnisotropic::SetRefractiveIndex>(16, "refractive_index", kAnimatable),
}};
// clang-format on

} // namespace ZVK
