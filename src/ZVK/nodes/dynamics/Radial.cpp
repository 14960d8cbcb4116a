/*
 * Carries the radial type, a float and not an enumerator, after the values of ZField, and offers
 * it as animatable property 67.
 */
#include <ZVK/nodes/dynamics/Radial.h>

#include <ZVK/io/FieldIO.h>
#include <ZVK/model/Property.h>

namespace ZVK
{

void ZRadial::Fields(ZFieldIO& io)
{
    ZField::Fields(io);
    io.Field("radial_type", m_radialType);
}

// clang-format off
const ZPropertyAccessor ZRadialPropertyAccessor{ZRadial::kType, ZFieldPropertyAccessor, {
    Property<&ZRadial::GetRadialType, &ZRadial::SetRadialType>(67, "radial_type", kAnimatable),
}};
// clang-format on

} // namespace ZVK
