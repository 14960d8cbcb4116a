#include <ZVK/nodes/dynamics/Gravity.h>

#include <ZVK/model/Property.h>

namespace ZVK
{

// clang-format off
const ZPropertyAccessor ZGravityPropertyAccessor{ZGravity::kType, ZFieldPropertyAccessor, {
    Property<&ZGravity::GetDirection, &ZGravity::SetDirection>(67, "direction", kAnimatable),
}};
// clang-format on

} // namespace ZVK
