/*
 * Streams the two physics values that collision bodies share and exposes them as properties.
 */
#include <ZVK/nodes/geometry/CollisionObject.h>

#include <ZVK/io/FieldIO.h>
#include <ZVK/model/Property.h>

namespace ZVK
{

void ZCollisionObject::Fields(ZFieldIO& io)
{
    ZShape::Fields(io);
    // The gravity scale comes before the mass, the reverse of their order in the class.
    if (io.IsBinary())
        io.Values(m_gravityScale, m_mass);
}

// clang-format off
const ZPropertyAccessor ZCollisionObjectPropertyAccessor{ZCollisionObject::kType, ZShapePropertyAccessor, {
    Property<&ZCollisionObject::GetGravityScale, &ZCollisionObject::SetGravityScale>(1, "gravity_scale"),
    Property<&ZCollisionObject::GetMass, &ZCollisionObject::SetMass>(2, "mass"),
}};
// clang-format on

} // namespace ZVK
