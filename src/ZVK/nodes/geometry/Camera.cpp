/*
 * Streams a camera's five lens values after its shape fields and exposes the same five as
 * animatable properties through the accessors in the header.
 */
#include <ZVK/nodes/geometry/Camera.h>

#include <ZVK/io/FieldIO.h>
#include <ZVK/model/Property.h>

namespace ZVK
{

void ZCamera::Fields(ZFieldIO& io)
{
    ZShape::Fields(io);
    // The same calls serve reading and writing, so changing their order or a keyword changes the
    // file format in both directions.
    io.Field("aspect", m_aspect);
    io.Field("near", m_near);
    io.Field("far", m_far);
    io.Field("horiz_aspect", m_horizAspect);
    io.Field("vert_aspect", m_vertAspect);
}

// clang-format off
const ZPropertyAccessor ZCameraPropertyAccessor{ZCamera::kType, ZShapePropertyAccessor, {
    Property<&ZCamera::GetAspect, &ZCamera::SetAspect>(1, "aspect", kAnimatable),
    Property<&ZCamera::GetNear, &ZCamera::SetNear>(2, "near", kAnimatable),
    Property<&ZCamera::GetFar, &ZCamera::SetFar>(3, "far", kAnimatable),
    Property<&ZCamera::GetHorizAspect, &ZCamera::SetHorizAspect>(4, "horiz_aspect", kAnimatable),
    Property<&ZCamera::GetVertAspect, &ZCamera::SetVertAspect>(5, "vert_aspect", kAnimatable),
}};
// clang-format on

} // namespace ZVK
