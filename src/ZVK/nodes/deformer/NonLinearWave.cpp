/*
 * Streams the settings of a wave deformer and lists them as animatable properties. Fields runs the
 * base class first and then hands over its own members one by one, so a single routine fixes the
 * layout for reading and writing alike. The property table extends that of the nonlinear deformer
 * and reaches the same members through the public getters and setters.
 */
#include <ZVK/nodes/deformer/NonLinearWave.h>

#include <ZVK/io/FieldIO.h>
#include <ZVK/model/Property.h>

namespace ZVK
{

void ZNonLinearWave::Fields(ZFieldIO& io)
{
    ZNonLinearDeformer::Fields(io);
    // The maximum goes before the minimum here, while the property table numbers the minimum first
    // (4, then 5). The two orders are independent, and changing this one changes the stored
    // layout.
    io.Field("max_radius", m_maxRadius);
    io.Field("min_radius", m_minRadius);
    io.Field("amplitude", m_amplitude);
    io.Field("wavelength", m_wavelength);
    io.Field("dropoff", m_dropoff);
    io.Field("dropoff_position", m_dropoffPosition);
    io.Field("offset", m_offset);
}

// clang-format off
const ZPropertyAccessor ZNonLinearWavePropertyAccessor{ZNonLinearWave::kType, ZNonLinearDeformerPropertyAccessor, {
    Property<&ZNonLinearWave::GetMinRadius, &ZNonLinearWave::SetMinRadius>(4, "min_radius", kAnimatable),
    Property<&ZNonLinearWave::GetMaxRadius, &ZNonLinearWave::SetMaxRadius>(5, "max_radius", kAnimatable),
    Property<&ZNonLinearWave::GetAmplitude, &ZNonLinearWave::SetAmplitude>(6, "amplitude", kAnimatable),
    Property<&ZNonLinearWave::GetWavelength, &ZNonLinearWave::SetWavelength>(7, "wavelength", kAnimatable),
    Property<&ZNonLinearWave::GetDropoff, &ZNonLinearWave::SetDropoff>(8, "dropoff", kAnimatable),
    Property<&ZNonLinearWave::GetDropoffPosition, &ZNonLinearWave::SetDropoffPosition>(9, "dropoff_position", kAnimatable),
    Property<&ZNonLinearWave::GetOffset, &ZNonLinearWave::SetOffset>(10, "offset", kAnimatable),
}};
// clang-format on

} // namespace ZVK
