#include <ZVK/nodes/geometry/CollisionSphere.h>

#include <ZVK/model/Property.h>

namespace ZVK
{

// clang-format off
const ZPropertyAccessor ZCollisionSpherePropertyAccessor{ZCollisionSphere::kType, ZCollisionObjectPropertyAccessor, {
    Property<&ZCollisionSphere::GetRadius, &ZCollisionSphere::SetRadius>(3, "radius"),
}};
// clang-format on

} // namespace ZVK
