/*
 * Carries the ambient light's own settings after those of ZLight, in either direction, and lists
 * them as properties 7 to 9, following on from ZLight's 6.
 */
#include <ZVK/nodes/light/AmbientLight.h>

#include <ZVK/io/FieldIO.h>
#include <ZVK/model/Property.h>

namespace ZVK
{

void ZAmbientLight::Fields(ZFieldIO& io)
{
    ZLight::Fields(io);
    io.Format("\tambient_shade\t%\n", m_ambientShade);
    // The word in a text file is cast_soft_shadows, while the property is named
    // casts_soft_shadows.
    io.Format("\tcast_soft_shadows\t%\n", m_castsSoftShadows);
    io.Format("\tshadow_radius\t%\n", m_shadowRadius);
}

// clang-format off
const ZPropertyAccessor ZAmbientLightPropertyAccessor{ZAmbientLight::kType, ZLightPropertyAccessor, {
    Property<&ZAmbientLight::GetAmbientShade, &ZAmbientLight::SetAmbientShade>(7, "ambient_shade", kAnimatable),
    Property<&ZAmbientLight::GetShadowRadius, &ZAmbientLight::SetShadowRadius>(8, "shadow_radius", kAnimatable),
    Property<&ZAmbientLight::GetCastsSoftShadows, &ZAmbientLight::SetCastsSoftShadows>(9, "casts_soft_shadows"),
}};
// clang-format on

} // namespace ZVK
