/*
 * Puts the knots on one indented line, for curves and surfaces alike.
 */
#include <ZVK/nodes/geometry/ParametricBase.h>

#include <ZVK/io/FieldIO.h>

namespace ZVK
{

void ZParametricBase::KnotLine(ZFieldIO& io, ZArray<float>& knots)
{
    io.Format("\t\t");
    io.Joined(knots);
    io.Format("\n");
}

} // namespace ZVK
