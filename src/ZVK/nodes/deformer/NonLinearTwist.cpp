/*
 * Carries the two angles of a twist deformer through files, start before end, and publishes them
 * as properties 6 and 7. The inherited bounds come first in both places: as fields through the
 * base call, and as properties 4 and 5 listed in this table.
 */
#include <ZVK/nodes/deformer/NonLinearTwist.h>

#include <ZVK/io/FieldIO.h>
#include <ZVK/model/Property.h>

namespace ZVK
{

void ZNonLinearTwist::Fields(ZFieldIO& io)
{
    ZBoundedDeformer::Fields(io);
    io.Field("start_angle", m_startAngle);
    io.Field("end_angle", m_endAngle);
}

// clang-format off
const ZPropertyAccessor ZNonLinearTwistPropertyAccessor{ZNonLinearTwist::kType, ZNonLinearDeformerPropertyAccessor, {
    Property<&ZNonLinearTwist::GetLowBound, &ZNonLinearTwist::SetLowBound>(4, "low_bound", kAnimatable),
    Property<&ZNonLinearTwist::GetHighBound, &ZNonLinearTwist::SetHighBound>(5, "high_bound", kAnimatable),
    Property<&ZNonLinearTwist::GetStartAngle, &ZNonLinearTwist::SetStartAngle>(6, "start_angle", kAnimatable),
    Property<&ZNonLinearTwist::GetEndAngle, &ZNonLinearTwist::SetEndAngle>(7, "end_angle", kAnimatable),
}};
// clang-format on

} // namespace ZVK
