/*
 * Appends a distance and a twist to the fields and the properties of an aim constraint.
 */
#include <ZVK/nodes/constraint/LookAtConstraint.h>

#include <ZVK/io/FieldIO.h>
#include <ZVK/model/Property.h>

namespace ZVK
{

void ZLookAtConstraint::Fields(ZFieldIO& io)
{
    // Goes through ZAimConstraint, so the axis vectors come first, then the offset, then these
    // two.
    ZAimConstraint::Fields(io);
    io.Field("distance_between", m_distanceBetween);
    io.Field("twist", m_twist);
}

// clang-format off
const ZPropertyAccessor ZLookAtConstraintPropertyAccessor{ZLookAtConstraint::kType, ZAimConstraintPropertyAccessor, {
    Property<&ZLookAtConstraint::GetDistanceBetween, &ZLookAtConstraint::SetDistanceBetween>(62, "distance_between", kAnimatable),
    Property<&ZLookAtConstraint::GetTwist, &ZLookAtConstraint::SetTwist>(63, "twist", kAnimatable),
}};
// clang-format on

} // namespace ZVK
