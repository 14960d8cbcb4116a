/*
 * Gives a new volume light its two starting ramps, and carries them in files after the arc and the
 * cone end radius. The ramps have no property numbers.
 */
#include <ZVK/nodes/light/VolumeLight.h>

#include <ZVK/io/FieldIO.h>
#include <ZVK/model/Property.h>

namespace ZVK
{

ZVolumeLight::ZVolumeLight(ZModel* model) : ZNode(model)
{
    // Each call matches the kind of its ramp, so none is refused. The ramps run from black to
    // white and from 0 to 1.
    m_colourRamp.AddColourKey(0, {0, 0, 0, 1}, ZRamp::kNone);
    m_colourRamp.AddColourKey(1, {1, 1, 1, 1}, ZRamp::kNone);
    m_penumbraRamp.AddFloatKey(0, 0, ZRamp::kNone);
    m_penumbraRamp.AddFloatKey(1, 1, ZRamp::kNone);
}

void ZVolumeLight::Fields(ZFieldIO& io)
{
    ZExtendedLight::Fields(io);
    io.Format("\tarc\t%\n", m_arc);
    io.Format("\tcone_end_radius\t%\n", m_coneEndRadius);
    // No newline follows either ramp, as a ramp's text ends its own last line.
    io.Format("\tcolor_ramp %", m_colourRamp);
    io.Format("\tpenumbra_ramp %", m_penumbraRamp);
}

// clang-format off
const ZPropertyAccessor ZVolumeLightPropertyAccessor{ZVolumeLight::kType, ZExtendedLightPropertyAccessor, {
    Property<&ZVolumeLight::GetArc, &ZVolumeLight::SetArc>(14, "arc", kAnimatable),
    Property<&ZVolumeLight::GetConeEndRadius, &ZVolumeLight::SetConeEndRadius>(15, "cone_end_radius", kAnimatable),
}};
// clang-format on

} // namespace ZVK
