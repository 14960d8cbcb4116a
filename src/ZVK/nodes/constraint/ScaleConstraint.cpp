#include <ZVK/nodes/constraint/ScaleConstraint.h>

#include <ZVK/model/Property.h>

namespace ZVK
{

// clang-format off
const ZPropertyAccessor ZScaleConstraintPropertyAccessor{ZScaleConstraint::kType, ZConstraintPropertyAccessor, {
    Property<&ZScaleConstraint::GetOffset, &ZScaleConstraint::SetOffset>(59, "offset", kAnimatable),
}};
// clang-format on

} // namespace ZVK
