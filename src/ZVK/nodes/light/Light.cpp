/*
 * Carries the settings common to all lights after the fields of ZShape, and lists them as
 * properties 1 to 6, which the derived tables continue from 7.
 */
#include <ZVK/nodes/light/Light.h>

#include <ZVK/io/FieldIO.h>
#include <ZVK/model/Property.h>

namespace ZVK
{

void ZLight::Fields(ZFieldIO& io)
{
    ZShape::Fields(io);
    io.Format("\tcolour\t\t%\n", Rgb{m_colour});
    io.Format("\tintensity\t%\n", m_intensity);
    io.Format("\tshadow_colour\t%\n", Rgb{m_shadowColour});
    // The emit flags came with version 4. Reading an older file leaves them as they are, false in
    // a new light. The return ends only this part: a derived Fields goes on with its own lines.
    if (!io.Since(4))
        return;
    io.Field("emit_ambient", m_emitAmbient);
    io.Field("emit_diffuse", m_emitDiffuse);
    io.Field("emit_specular", m_emitSpecular);
}

// clang-format off
const ZPropertyAccessor ZLightPropertyAccessor{ZLight::kType, ZShapePropertyAccessor, {
    Property<&ZLight::GetIntensity, &ZLight::SetIntensity>(1, "intensity", kAnimatable),
    Property<&ZLight::GetColour, &ZLight::SetColour>(2, "colour", kAnimatable),
    Property<&ZLight::GetShadowColour, &ZLight::SetShadowColour>(3, "shadow_colour", kAnimatable),
    Property<&ZLight::GetEmitAmbient, &ZLight::SetEmitAmbient>(4, "emit_ambient"),
    Property<&ZLight::GetEmitDiffuse, &ZLight::SetEmitDiffuse>(5, "emit_diffuse"),
    Property<&ZLight::GetEmitSpecular, &ZLight::SetEmitSpecular>(6, "emit_specular"),
}};
// clang-format on

} // namespace ZVK
