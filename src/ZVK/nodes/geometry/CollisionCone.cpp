#include <ZVK/nodes/geometry/CollisionCone.h>

#include <ZVK/model/Property.h>

namespace ZVK
{

// clang-format off
const ZPropertyAccessor ZCollisionConePropertyAccessor{ZCollisionCone::kType, ZCollisionObjectPropertyAccessor, {
    Property<&ZCollisionCone::GetAngle, &ZCollisionCone::SetAngle>(3, "angle"),
    Property<&ZCollisionCone::GetCap, &ZCollisionCone::SetCap>(4, "cap"),
}};
// clang-format on

} // namespace ZVK
