#include <ZVK/nodes/geometry/CollisionCapsule.h>

#include <ZVK/model/Property.h>

namespace ZVK
{

// clang-format off
const ZPropertyAccessor ZCollisionCapsulePropertyAccessor{ZCollisionCapsule::kType, ZCollisionObjectPropertyAccessor, {
    Property<&ZCollisionCapsule::GetLength, &ZCollisionCapsule::SetLength>(3, "length"),
    Property<&ZCollisionCapsule::GetRadius, &ZCollisionCapsule::SetRadius>(4, "radius"),
}};
// clang-format on

} // namespace ZVK
