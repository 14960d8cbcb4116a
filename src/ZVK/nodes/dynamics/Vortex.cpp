/*
 * Adds one animatable axis to a dynamics field, stored in files after the fields of the base
 * class.
 */
#include <ZVK/nodes/dynamics/Vortex.h>

#include <ZVK/io/FieldIO.h>
#include <ZVK/model/Property.h>

namespace ZVK
{

void ZVortex::Fields(ZFieldIO& io)
{
    ZField::Fields(io);
    io.Field("axis", m_axis);
}

// clang-format off
const ZPropertyAccessor ZVortexPropertyAccessor{ZVortex::kType, ZFieldPropertyAccessor, {
    Property<&ZVortex::GetAxis, &ZVortex::SetAxis>(67, "axis", kAnimatable),
}};
// clang-format on

} // namespace ZVK
