/*
 * Carries the degrees and the two knot vectors of a surface through files, after the fields of its
 * base, and offers them as properties.
 */
#include <ZVK/nodes/geometry/NurbsSurface.h>

#include <ZVK/io/FieldIO.h>
#include <ZVK/model/Property.h>

namespace ZVK
{

void ZNurbsSurface::Fields(ZFieldIO& io)
{
    ZParametricSurface::Fields(io);
    io.Field("degree_u", m_degreeU);
    io.Field("degree_v", m_degreeV);
    // In binary the base class has already handled the grid. Text has it here, after the degrees,
    // so each format passes through it once.
    if (io.IsText())
        GridFields(io);
    io.Field("knots_u", SizeOf(m_knotsU));
    KnotLine(io, m_knotsU);
    io.Field("knots_v", SizeOf(m_knotsV));
    KnotLine(io, m_knotsV);
}

// clang-format off
const ZPropertyAccessor ZNurbsSurfacePropertyAccessor{ZNurbsSurface::kType, ZParametricSurfacePropertyAccessor, {
    Property<&ZNurbsSurface::GetDegreeU, &ZNurbsSurface::SetDegreeU>(8, "degree_u"),
    Property<&ZNurbsSurface::GetDegreeV, &ZNurbsSurface::SetDegreeV>(9, "degree_v"),
    Property<&ZNurbsSurface::GetKnotsU, &ZNurbsSurface::SetKnotsU>(10, "knots_u", kList),
    Property<&ZNurbsSurface::GetKnotsV, &ZNurbsSurface::SetKnotsV>(11, "knots_v", kList),
}};
// clang-format on

} // namespace ZVK
