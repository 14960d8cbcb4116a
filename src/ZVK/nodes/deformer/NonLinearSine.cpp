/*
 * Carries the four settings of a sine deformer through files after those of its base classes, and
 * publishes them as properties 6 to 9. The bounds take 4 and 5 in this table, since its parent,
 * the table of the nonlinear deformer, knows only the handle.
 */
#include <ZVK/nodes/deformer/NonLinearSine.h>

#include <ZVK/io/FieldIO.h>
#include <ZVK/model/Property.h>

namespace ZVK
{

void ZNonLinearSine::Fields(ZFieldIO& io)
{
    // This one call covers the affected list, envelope weight, handle and bounds, each class
    // calling its own base first.
    ZBoundedDeformer::Fields(io);
    io.Field("amplitude", m_amplitude);
    io.Field("wavelength", m_wavelength);
    io.Field("dropoff", m_dropoff);
    io.Field("offset", m_offset);
}

// clang-format off
const ZPropertyAccessor ZNonLinearSinePropertyAccessor{ZNonLinearSine::kType, ZNonLinearDeformerPropertyAccessor, {
    Property<&ZNonLinearSine::GetLowBound, &ZNonLinearSine::SetLowBound>(4, "low_bound", kAnimatable),
    Property<&ZNonLinearSine::GetHighBound, &ZNonLinearSine::SetHighBound>(5, "high_bound", kAnimatable),
    Property<&ZNonLinearSine::GetAmplitude, &ZNonLinearSine::SetAmplitude>(6, "amplitude", kAnimatable),
    Property<&ZNonLinearSine::GetWavelength, &ZNonLinearSine::SetWavelength>(7, "wavelength", kAnimatable),
    Property<&ZNonLinearSine::GetDropoff, &ZNonLinearSine::SetDropoff>(8, "dropoff", kAnimatable),
    Property<&ZNonLinearSine::GetOffset, &ZNonLinearSine::SetOffset>(9, "offset", kAnimatable),
}};
// clang-format on

} // namespace ZVK
