#include <ZVK/nodes/constraint/PointConstraint.h>

#include <ZVK/model/Property.h>

namespace ZVK
{

// clang-format off
const ZPropertyAccessor ZPointConstraintPropertyAccessor{ZPointConstraint::kType, ZConstraintPropertyAccessor, {
    Property<&ZPointConstraint::GetOffset, &ZPointConstraint::SetOffset>(59, "offset", kAnimatable),
}};
// clang-format on

} // namespace ZVK
