/*
 * Adds the curvature to the file fields of a bounded deformer, and publishes it together with the
 * bounds. The bounds are listed here, as properties 4 and 5, because ZBoundedDeformer has no
 * property table of its own.
 */
#include <ZVK/nodes/deformer/NonLinearBend.h>

#include <ZVK/io/FieldIO.h>
#include <ZVK/model/Property.h>

namespace ZVK
{

void ZNonLinearBend::Fields(ZFieldIO& io)
{
    ZBoundedDeformer::Fields(io);
    io.Field("curvature", m_curvature);
}

// clang-format off
const ZPropertyAccessor ZNonLinearBendPropertyAccessor{ZNonLinearBend::kType, ZNonLinearDeformerPropertyAccessor, {
    Property<&ZNonLinearBend::GetLowBound, &ZNonLinearBend::SetLowBound>(4, "low_bound", kAnimatable),
    Property<&ZNonLinearBend::GetHighBound, &ZNonLinearBend::SetHighBound>(5, "high_bound", kAnimatable),
    Property<&ZNonLinearBend::GetCurvature, &ZNonLinearBend::SetCurvature>(6, "curvature", kAnimatable),
}};
// clang-format on

} // namespace ZVK
