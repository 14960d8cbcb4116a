/*
 * Streams the direction after the data of the base field.
 */
#include <ZVK/nodes/dynamics/DirectedField.h>

#include <ZVK/io/FieldIO.h>

namespace ZVK
{

void ZDirectedField::Fields(ZFieldIO& io)
{
    ZField::Fields(io);
    io.Field("direction", m_direction);
}

} // namespace ZVK
