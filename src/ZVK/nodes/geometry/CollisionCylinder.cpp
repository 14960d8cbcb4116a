#include <ZVK/nodes/geometry/CollisionCylinder.h>

#include <ZVK/model/Property.h>

namespace ZVK
{

// clang-format off
const ZPropertyAccessor ZCollisionCylinderPropertyAccessor{ZCollisionCylinder::kType, ZCollisionObjectPropertyAccessor, {
    Property<&ZCollisionCylinder::GetLength, &ZCollisionCylinder::SetLength>(3, "length"),
    Property<&ZCollisionCylinder::GetRadius, &ZCollisionCylinder::SetRadius>(4, "radius"),
}};
// clang-format on

} // namespace ZVK
