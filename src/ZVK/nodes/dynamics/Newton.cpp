/*
 * Carries a minimum distance to and from files, after the values of ZField, and offers it as
 * animatable property 67, next after ZField's 66.
 */
#include <ZVK/nodes/dynamics/Newton.h>

#include <ZVK/io/FieldIO.h>
#include <ZVK/model/Property.h>

namespace ZVK
{

void ZNewton::Fields(ZFieldIO& io)
{
    ZField::Fields(io);
    io.Field("min_distance", m_minDistance);
}

// clang-format off
const ZPropertyAccessor ZNewtonPropertyAccessor{ZNewton::kType, ZFieldPropertyAccessor, {
    Property<&ZNewton::GetMinDistance, &ZNewton::SetMinDistance>(67, "min_distance", kAnimatable),
}};
// clang-format on

} // namespace ZVK
