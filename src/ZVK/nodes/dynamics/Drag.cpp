/*
 * Streams the one flag of a drag field after the directed field's data. The property table extends
 * ZField's, so it lists the direction itself.
 */
#include <ZVK/nodes/dynamics/Drag.h>

#include <ZVK/io/FieldIO.h>
#include <ZVK/model/Property.h>

namespace ZVK
{

void ZDrag::Fields(ZFieldIO& io)
{
    ZDirectedField::Fields(io);
    io.Field("use_direction", m_useDirection);
}

// clang-format off
const ZPropertyAccessor ZDragPropertyAccessor{ZDrag::kType, ZFieldPropertyAccessor, {
    Property<&ZDrag::GetDirection, &ZDrag::SetDirection>(67, "direction", kAnimatable),
    Property<&ZDrag::GetUseDirection, &ZDrag::SetUseDirection>(68, "use_direction", kAnimatable),
}};
// clang-format on

} // namespace ZVK
