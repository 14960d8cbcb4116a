/*
 * Puts the two axis vectors behind the fields that ZConstraint reads or writes.
 */
#include <ZVK/nodes/constraint/AxisConstraint.h>

#include <ZVK/io/FieldIO.h>

namespace ZVK
{

void ZAxisConstraint::Fields(ZFieldIO& io)
{
    ZConstraint::Fields(io);
    io.Field("aim_vector", m_aimVector);
    io.Field("up_vector", m_upVector);
}

} // namespace ZVK
