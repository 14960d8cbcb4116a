/*
 * Carries the degree and the knots of a curve through files, after the fields of its base, and
 * offers both as properties.
 */
#include <ZVK/nodes/geometry/NurbsCurve.h>

#include <ZVK/io/FieldIO.h>
#include <ZVK/model/Property.h>

namespace ZVK
{

void ZNurbsCurve::Fields(ZFieldIO& io)
{
    ZParametricCurve::Fields(io);
    io.Field("degree", m_degree);
    io.Field("knots", SizeOf(m_knots));
    // Taken before the knots, so that the warning below speaks only of a failure that began in
    // their line.
    const bool hadCount = io.IsGood();
    KnotLine(io, m_knots);
    if (io.GetReader() && hadCount && !io.IsGood())
        GetLogger()->Log(kLogWarning, "ZVK::ZNurbsCurve::ReadChunk >> unexpected File-IO error whilst reading knots");
}

// clang-format off
const ZPropertyAccessor ZNurbsCurvePropertyAccessor{ZNurbsCurve::kType, ZParametricCurvePropertyAccessor, {
    Property<&ZNurbsCurve::GetDegree, &ZNurbsCurve::SetDegree>(5, "degree"),
    Property<&ZNurbsCurve::GetKnots, &ZNurbsCurve::SetKnots>(6, "knots"),
}};
// clang-format on

} // namespace ZVK
