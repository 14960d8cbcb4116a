#include <ZVK/nodes/geometry/VolumeBox.h>

#include <ZVK/model/Property.h>

namespace ZVK
{

// clang-format off
const ZPropertyAccessor ZVolumeBoxPropertyAccessor{ZVolumeBox::kType, ZVolumeObjectPropertyAccessor, {
    Property<&ZVolumeBox::GetXSize, &ZVolumeBox::SetXSize>(1, "x_size", kAnimatable),
    Property<&ZVolumeBox::GetYSize, &ZVolumeBox::SetYSize>(2, "y_size", kAnimatable),
    Property<&ZVolumeBox::GetZSize, &ZVolumeBox::SetZSize>(3, "z_size", kAnimatable),
}};
// clang-format on

} // namespace ZVK
