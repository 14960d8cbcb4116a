/*
 * Puts the shadow angle after the fields of ZExtendedLight and lists it as property 14, the first
 * number past that base's 13.
 */
#include <ZVK/nodes/light/DirectionalLight.h>

#include <ZVK/io/FieldIO.h>
#include <ZVK/model/Property.h>

namespace ZVK
{

void ZDirectionalLight::Fields(ZFieldIO& io)
{
    ZExtendedLight::Fields(io);
    io.Format("\tshadow_angle\t%\n", m_shadowAngle);
}

// clang-format off
const ZPropertyAccessor ZDirectionalLightPropertyAccessor{ZDirectionalLight::kType, ZExtendedLightPropertyAccessor, {
    Property<&ZDirectionalLight::GetShadowAngle, &ZDirectionalLight::SetShadowAngle>(14, "shadow_angle", kAnimatable),
}};
// clang-format on

} // namespace ZVK
