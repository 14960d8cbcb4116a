/*
 * Reads or writes the two bounds right after the fields of the nonlinear deformer, the low one
 * first.
 */
#include <ZVK/nodes/deformer/BoundedDeformer.h>

#include <ZVK/io/FieldIO.h>

namespace ZVK
{

void ZBoundedDeformer::Fields(ZFieldIO& io)
{
    ZNonLinearDeformer::Fields(io);
    io.Field("low_bound", m_lowBound);
    io.Field("high_bound", m_highBound);
}

} // namespace ZVK
