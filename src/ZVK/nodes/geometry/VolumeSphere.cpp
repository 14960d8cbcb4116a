#include <ZVK/nodes/geometry/VolumeSphere.h>

#include <ZVK/model/Property.h>

namespace ZVK
{

// clang-format off
const ZPropertyAccessor ZVolumeSpherePropertyAccessor{ZVolumeSphere::kType, ZVolumeObjectPropertyAccessor, {
    Property<&ZVolumeSphere::GetRadius, &ZVolumeSphere::SetRadius>(1, "radius", kAnimatable),
}};
// clang-format on

} // namespace ZVK
