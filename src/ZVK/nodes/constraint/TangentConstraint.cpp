#include <ZVK/nodes/constraint/TangentConstraint.h>

#include <ZVK/model/Property.h>

namespace ZVK
{

// clang-format off
const ZPropertyAccessor ZTangentConstraintPropertyAccessor{ZTangentConstraint::kType, ZConstraintPropertyAccessor, {
    Property<&ZTangentConstraint::GetAimVector, &ZTangentConstraint::SetAimVector>(59, "aim_vector"),
    Property<&ZTangentConstraint::GetUpVector, &ZTangentConstraint::SetUpVector>(60, "up_vector"),
}};
// clang-format on

} // namespace ZVK
