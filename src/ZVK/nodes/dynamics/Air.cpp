/*
 * Streams the settings of an air field after those of the directed field, which include the
 * direction. The property table extends that of ZField, because the directed field between them
 * has none; the direction is therefore listed here, under number 69.
 */
#include <ZVK/nodes/dynamics/Air.h>

#include <ZVK/io/FieldIO.h>
#include <ZVK/model/Property.h>

namespace ZVK
{

void ZAir::Fields(ZFieldIO& io)
{
    ZDirectedField::Fields(io);
    // The stored order differs from the property numbers: the spread is fifth here but second in
    // the table.
    io.Field("speed", m_speed);
    io.Field("inherit_velocity", m_inheritVelocity);
    io.Field("inherit_rotation", m_inheritRotation);
    io.Field("component_only", m_componentOnly);
    io.Field("spread", m_spread);
    io.Field("enable_spread", m_enableSpread);
}

// clang-format off
const ZPropertyAccessor ZAirPropertyAccessor{ZAir::kType, ZFieldPropertyAccessor, {
    Property<&ZAir::GetSpeed, &ZAir::SetSpeed>(67, "speed", kAnimatable),
    Property<&ZAir::GetSpread, &ZAir::SetSpread>(68, "spread", kAnimatable),
    Property<&ZAir::GetDirection, &ZAir::SetDirection>(69, "direction", kAnimatable),
    Property<&ZAir::GetEnableSpread, &ZAir::SetEnableSpread>(70, "enable_spread", kAnimatable),
    Property<&ZAir::GetComponentOnly, &ZAir::SetComponentOnly>(71, "component_only", kAnimatable),
    Property<&ZAir::GetInheritRotation, &ZAir::SetInheritRotation>(72, "inherit_rotation", kAnimatable),
    Property<&ZAir::GetInheritVelocity, &ZAir::SetInheritVelocity>(73, "inherit_velocity", kAnimatable),
}};
// clang-format on

} // namespace ZVK
