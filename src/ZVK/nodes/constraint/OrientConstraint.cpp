#include <ZVK/nodes/constraint/OrientConstraint.h>

#include <ZVK/model/Property.h>

namespace ZVK
{

// clang-format off
const ZPropertyAccessor ZOrientConstraintPropertyAccessor{ZOrientConstraint::kType, ZConstraintPropertyAccessor, {
    Property<&ZOrientConstraint::GetOffset, &ZOrientConstraint::SetOffset>(59, "offset", kAnimatable),
}};
// clang-format on

} // namespace ZVK
