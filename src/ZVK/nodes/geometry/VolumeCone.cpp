#include <ZVK/nodes/geometry/VolumeCone.h>

#include <ZVK/model/Property.h>

namespace ZVK
{

// clang-format off
const ZPropertyAccessor ZVolumeConePropertyAccessor{ZVolumeCone::kType, ZVolumeObjectPropertyAccessor, {
    Property<&ZVolumeCone::GetAngle, &ZVolumeCone::SetAngle>(1, "angle", kAnimatable),
    Property<&ZVolumeCone::GetCap, &ZVolumeCone::SetCap>(2, "cap", kAnimatable),
}};
// clang-format on

} // namespace ZVK
