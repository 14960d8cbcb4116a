/*
 * Carries trim data through files as nested levels: regions hold boundaries, boundaries hold
 * curves, and a curve has a 2D and a 3D form. The upper levels give a count and then hand over to
 * the next level, by the same path for reading and writing. Binary and text order some fields
 * differently, so the curves branch on the format.
 */
#include <ZVK/nodes/geometry/TrimData.h>

#include <ZVK/io/FieldIO.h>

namespace ZVK
{
namespace
{

constexpr ZCodeWord kBoundaryWords[] = {
    {kBoundaryInner, "InnerBoundary_ClockWise"},
    {kBoundaryOuter, "OuterBoundary_AntiClockWise"},
    {kBoundarySegment, "BoundarySegment_CurveOnFace"},
    {kBoundaryClosedSegment, "ClosedBoundarySegment_ClosedCurveOnFace"},
};

// Both kinds of curve share this text layout, in which the degree comes first. In binary it comes
// last.
template <class Point>
void CurveText(ZFieldIO& io, u32& degree, ZArray<float>& knots, ZArray<Point>& cvs)
{
    io.Format("\t\t\t\tdegree %\n", degree);
    io.Format("\t\t\t\tknots %\n\t\t\t\t", SizeOf(knots));
    io.Each("% ", knots);
    io.Format("\n\t\t\t\tcvs %\n", SizeOf(cvs));
    io.Each("\t\t\t\t\t%\n", cvs);
}

/// The binary form counts the two arrays apart, so one may be shorter. It is made up with zeros.
ZArray<ZVector2> PairUp(const ZTrimCurve2D& curve)
{
    ZArray<ZVector2> cvs;
    // Going by the longer array loses no value: with three in `u` and two in `v`, the third point
    // is the last `u` with 0.
    for (u32 i = 0; i < std::max(curve.u.Size(), curve.v.Size()); ++i)
        cvs.Append({curve.u.ValueAt(i), curve.v.ValueAt(i)});
    return cvs;
}

void Split(const ZArray<ZVector2>& cvs, ZTrimCurve2D& curve)
{
    // Sized first, because the transforms below write into elements that must already exist.
    curve.u.Resize(cvs.Size());
    curve.v.Resize(cvs.Size());
    std::ranges::transform(cvs, curve.u.begin(), &ZVector2::x);
    std::ranges::transform(cvs, curve.v.begin(), &ZVector2::y);
}

} // namespace

void ZTrimCurve2D::Fields(ZFieldIO& io)
{
    if (io.IsBinary())
    {
        io.Array(u);
        io.Array(v);
        io.Array(knots);
        io.Values(degree);
        return;
    }

    ZArray<ZVector2> cvs = PairUp(*this);
    io.Format("\t\t\t\t2d_parametric_curve\n");
    CurveText(io, degree, knots, cvs);
    // Only a read goes back into the two arrays, so writing text leaves arrays of unequal length
    // as they were.
    if (io.IsReading())
        Split(cvs, *this);
}

void ZTrimCurve3D::Fields(ZFieldIO& io)
{
    if (io.IsBinary())
    {
        io.Array(cvs);
        io.Array(knots);
        io.Values(degree);
        return;
    }

    io.Format("\t\t\t\t3d_local_curve\n");
    CurveText(io, degree, knots, cvs);
}

void ZTrimCurve::Fields(ZFieldIO& io)
{
    io.Format("\t\t\tTRIM_CURVE {\n");
    // The word `none` takes the place of both forms, and the closing brace still follows.
    if (!io.TakeOptional("none"))
        io.Values(parametric, local);
    io.Format("\t\t\t}\n");
}

void ZTrimBoundary::Fields(ZFieldIO& io)
{
    io.Format("\t\tBOUNDARY {\n");
    // The exporter gives no type to a boundary of a kind that it does not know.
    if (io.GetWriter())
        io.Format("\t\t\ttype %\n", Worded{type, kBoundaryWords});
    else if (io.TakeOptional("type"))
        io.Values(Worded{type, kBoundaryWords});
    io.Format("\t\t\tnum_curves %\n", SizeOf(curves, ZTrimCurve::kLeastBytes, ZTrimCurve::kLeastTokens));
    io.Each("%", curves);
    // Binary has the type after the curves, whereas text has it before their count.
    if (io.IsBinary())
        io.Values(type);
    io.Format("\t\t}\n");
}

void ZTrimRegion::Fields(ZFieldIO& io)
{
    io.Format("\tREGION {\n\t\tnum_boundaries %\n",
              SizeOf(boundaries, ZTrimBoundary::kLeastBytes, ZTrimBoundary::kLeastTokens));
    io.Each("%", boundaries);
    io.Format("\t}\n");
}

void ZTrimData::Fields(ZFieldIO& io)
{
    io.Field("num_regions", SizeOf(regions, ZTrimRegion::kLeastBytes, ZTrimRegion::kLeastTokens));
    io.Each("%", regions);
}

} // namespace ZVK
