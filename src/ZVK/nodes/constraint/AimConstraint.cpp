/*
 * Adds an offset to the axis vectors in the field stream and offers all three as properties.
 */
#include <ZVK/nodes/constraint/AimConstraint.h>

#include <ZVK/io/FieldIO.h>
#include <ZVK/model/Property.h>

namespace ZVK
{

void ZAimConstraint::Fields(ZFieldIO& io)
{
    // The base goes first, so the offset stands behind up_vector; another order would not match
    // existing files.
    ZAxisConstraint::Fields(io);
    io.Field("offset", m_offset);
}

// clang-format off
const ZPropertyAccessor ZAimConstraintPropertyAccessor{ZAimConstraint::kType, ZConstraintPropertyAccessor, {
    Property<&ZAimConstraint::GetOffset, &ZAimConstraint::SetOffset>(59, "offset", kAnimatable),
    Property<&ZAimConstraint::GetAimVector, &ZAimConstraint::SetAimVector>(60, "aim_vector"),
    Property<&ZAimConstraint::GetUpVector, &ZAimConstraint::SetUpVector>(61, "up_vector"),
}};
// clang-format on

} // namespace ZVK
