/*
 * Carries a cylinder's radius and height through ZFieldIO and lists both as animatable properties.
 */
#include <ZVK/nodes/geometry/VolumeCylinder.h>

#include <ZVK/model/Property.h>

namespace ZVK
{

void ZVolumeCylinder::Fields(ZFieldIO& io)
{
    // The base goes first, so the radius comes before the height in a file.
    ZWithRadius::Fields(io);
    io.Field("height", m_height);
}

// clang-format off
const ZPropertyAccessor ZVolumeCylinderPropertyAccessor{ZVolumeCylinder::kType, ZVolumeObjectPropertyAccessor, {
    Property<&ZVolumeCylinder::GetRadius, &ZVolumeCylinder::SetRadius>(1, "radius", kAnimatable),
    Property<&ZVolumeCylinder::GetHeight, &ZVolumeCylinder::SetHeight>(2, "height", kAnimatable),
}};
// clang-format on

} // namespace ZVK
