#include <ZVK/nodes/geometry/CollisionBox.h>

#include <ZVK/model/Property.h>

namespace ZVK
{

// clang-format off
const ZPropertyAccessor ZCollisionBoxPropertyAccessor{ZCollisionBox::kType, ZCollisionObjectPropertyAccessor, {
    Property<&ZCollisionBox::GetXSize, &ZCollisionBox::SetXSize>(3, "x_size"),
    Property<&ZCollisionBox::GetYSize, &ZCollisionBox::SetYSize>(4, "y_size"),
    Property<&ZCollisionBox::GetZSize, &ZCollisionBox::SetZSize>(5, "z_size"),
}};
// clang-format on

} // namespace ZVK
