/*
 * Carries the speeds and turbulence settings of a volume axis to and from files, after the values
 * of its directed base, and offers them as animatable properties. The property table builds on
 * that of ZField, so it lists the direction itself, as 67. Property numbers and file order are
 * separate: turbulence precedes its frequency in a file, but has number 76 against 74.
 */
#include <ZVK/nodes/dynamics/VolumeAxis.h>

#include <ZVK/io/FieldIO.h>
#include <ZVK/model/Property.h>

namespace ZVK
{

// The order of these calls is the layout of the binary form, so moving one would make existing
// files read wrongly. There is no version test here: all eleven values are expected in data of any
// age.
void ZVolumeAxis::Fields(ZFieldIO& io)
{
    ZDirectedField::Fields(io);
    io.Field("directional_speed", m_directionalSpeed);
    io.Field("invert_attenuation", m_invertAttenuation);
    io.Field("speed_along_axis", m_speedAlongAxis);
    io.Field("speed_around_axis", m_speedAroundAxis);
    io.Field("speed_away_from_axis", m_speedAwayFromAxis);
    io.Field("speed_away_from_center", m_speedAwayFromCenter);
    io.Field("turbulence", m_turbulence);
    io.Field("turbulence_speed", m_turbulenceSpeed);
    // Frequency and offset are vectors with a number for each axis, unlike the single floats
    // around them.
    io.Field("turbulence_frequency", m_turbulenceFrequency);
    io.Field("turbulence_offset", m_turbulenceOffset);
    io.Field("detail_turbulence", m_detailTurbulence);
}

// clang-format off
const ZPropertyAccessor ZVolumeAxisPropertyAccessor{ZVolumeAxis::kType, ZFieldPropertyAccessor, {
    Property<&ZVolumeAxis::GetDirection, &ZVolumeAxis::SetDirection>(67, "direction", kAnimatable),
    Property<&ZVolumeAxis::GetDirectionalSpeed, &ZVolumeAxis::SetDirectionalSpeed>(68, "directional_speed", kAnimatable),
    Property<&ZVolumeAxis::GetInvertAttenuation, &ZVolumeAxis::SetInvertAttenuation>(69, "invert_attenuation", kAnimatable),
    Property<&ZVolumeAxis::GetSpeedAlongAxis, &ZVolumeAxis::SetSpeedAlongAxis>(70, "speed_along_axis", kAnimatable),
    Property<&ZVolumeAxis::GetSpeedAroundAxis, &ZVolumeAxis::SetSpeedAroundAxis>(71, "speed_around_axis", kAnimatable),
    Property<&ZVolumeAxis::GetSpeedAwayFromAxis, &ZVolumeAxis::SetSpeedAwayFromAxis>(72, "speed_away_from_axis", kAnimatable),
    Property<&ZVolumeAxis::GetSpeedAwayFromCenter, &ZVolumeAxis::SetSpeedAwayFromCenter>(73, "speed_away_from_center", kAnimatable),
    Property<&ZVolumeAxis::GetTurbulenceFrequency, &ZVolumeAxis::SetTurbulenceFrequency>(74, "turbulence_frequency", kAnimatable),
    Property<&ZVolumeAxis::GetTurbulenceOffset, &ZVolumeAxis::SetTurbulenceOffset>(75, "turbulence_offset", kAnimatable),
    Property<&ZVolumeAxis::GetTurbulence, &ZVolumeAxis::SetTurbulence>(76, "turbulence", kAnimatable),
    Property<&ZVolumeAxis::GetTurbulenceSpeed, &ZVolumeAxis::SetTurbulenceSpeed>(77, "turbulence_speed", kAnimatable),
    Property<&ZVolumeAxis::GetDetailTurbulence, &ZVolumeAxis::SetDetailTurbulence>(78, "detail_turbulence", kAnimatable),
}};
// clang-format on

} // namespace ZVK
