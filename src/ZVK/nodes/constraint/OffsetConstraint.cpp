/*
 * Puts the offset behind the fields that ZConstraint reads or writes.
 */
#include <ZVK/nodes/constraint/OffsetConstraint.h>

#include <ZVK/io/FieldIO.h>

namespace ZVK
{

void ZOffsetConstraint::Fields(ZFieldIO& io)
{
    ZConstraint::Fields(io);
    io.Field("offset", m_offset);
}

} // namespace ZVK
