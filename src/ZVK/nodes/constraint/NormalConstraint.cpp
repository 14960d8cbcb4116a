#include <ZVK/nodes/constraint/NormalConstraint.h>

#include <ZVK/model/Property.h>

namespace ZVK
{

// clang-format off
const ZPropertyAccessor ZNormalConstraintPropertyAccessor{ZNormalConstraint::kType, ZConstraintPropertyAccessor, {
    Property<&ZNormalConstraint::GetAimVector, &ZNormalConstraint::SetAimVector>(59, "aim_vector"),
    Property<&ZNormalConstraint::GetUpVector, &ZNormalConstraint::SetUpVector>(60, "up_vector"),
}};
// clang-format on

} // namespace ZVK
