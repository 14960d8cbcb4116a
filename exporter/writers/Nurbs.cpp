/*
 * Writes NURBS curves and surfaces as chunks. Each exporter reads the degrees, counts and knots
 * before it writes anything, because a single cubic span changes the keyword and drops the basis
 * lines. The header, control points and deformation lines follow, then the trims of a surface,
 * then the basis if it is needed, and the footer. Trims are nested blocks, from regions through
 * boundaries to edges, each edge with a parametric and a local curve. A node that no function set
 * attaches to is passed over with a warning, while later failures return false.
 */
#include "writers/Nurbs.h"

#include "output/LineWriters.h"
#include "scene/ExportContext.h"
#include "scene/ExportOptions.h"
#include "scene/WorldScale.h"
#include "support/PlugValues.h"
#include "writers/GeometryLines.h"
#include "writers/NodeChunk.h"

#include <maya/MDoubleArray.h>
#include <maya/MFnNurbsCurve.h>
#include <maya/MFnNurbsSurface.h>
#include <maya/MObjectArray.h>
#include <maya/MPointArray.h>

#include <utility>

namespace ZVK
{
namespace
{

// These numbers go into the file as curve_type, type_u and type_v, so their values must not
// change. They are mapped from Maya's forms by name and not by value.
enum FormCode
{
    kFormUnknown = -1,
    kFormOpen,
    kFormClosed,
    kFormPeriodic,
};

/// A curve, or one direction of a surface, without its control points.
struct Basis
{
    // The number of spans is the number of control points less the degree: 4 - 3 = 1. With a fifth
    // point there are two spans, and the basis has to be written.
    bool IsOneCubicSpan() const { return degree == 3 && cvCount == 4; }

    // The zeros matter: WriteEdgeCurve writes an untouched Basis for an edge that has no curve.
    int degree = 0;
    int cvCount = 0;
    MDoubleArray knots;
};

// The caller has to name the function set, since it cannot be deduced from the nested Form type.
// `otherwise` stands for any form not listed, such as kInvalid: curves pass unknown, surfaces
// open.
template <class FunctionSet>
FormCode ToFormCode(typename FunctionSet::Form form, FormCode otherwise)
{
    switch (form)
    {
    case FunctionSet::kOpen:
        return kFormOpen;
    case FunctionSet::kClosed:
        return kFormClosed;
    case FunctionSet::kPeriodic:
        return kFormPeriodic;
    default:
        return otherwise;
    }
}

/// Maya leaves out the first and the last knot. They repeat their neighbours, unless the first two knots are apart.
std::vector<float> FullKnots(const MDoubleArray& knots)
{
    constexpr double kApart = 0.01F;
    const unsigned count = knots.length();
    // Without this test the reads of the first and last knot below would be out of range.
    if (count == 0)
        return {};

    // The first two knots decide for both ends. 0 0 0 1 1 1 has step 0 and becomes 0 0 0 0 1 1 1
    // 1; 0 1 2 3 has step 1 and becomes -1 0 1 2 3 4. A single knot has no neighbour to compare
    // and is repeated at both ends.
    const double step = count > 1 && knots[1] - knots[0] > kApart ? 1.0 : 0.0;
    std::vector<float> full = {static_cast<float>(knots[0] - step)};
    for (unsigned i = 0; i < count; ++i)
        full.push_back(static_cast<float>(knots[i]));
    full.push_back(static_cast<float>(knots[count - 1] + step));
    return full;
}

/// The count, and below it all knots on one line.
void WriteKnotRow(ExportStream& out, std::string_view key, const MDoubleArray& mayaKnots)
{
    const std::vector<float> knots = FullKnots(mayaKnots);
    // The count includes the two added knots, so Maya's 6 are announced as 8. An empty array gives
    // 0 and a row with no numbers.
    WriteLine(out, key, knots.size());
    // The extra tab sets the row one step deeper than its key.
    WriteIndent(out << '\t');
    for (std::size_t i = 0; i < knots.size(); ++i)
        out << (i > 0 ? " " : "") << knots[i];
    out << '\n';
}

// Stops at the first query that fails, which leaves the rest of `basis` as it was, so it is usable
// only after true.
bool ReadBasis(const MFnNurbsCurve& curve, Basis& basis)
{
    return Ask(curve, &MFnNurbsCurve::degree, basis.degree) && Ask(curve, &MFnNurbsCurve::numCVs, basis.cvCount) &&
           Check(curve.getKnots(basis.knots));
}

// Returns true so that one broken node does not count as a failed export. No chunk is written for
// it, and its name is taken out of the context.
bool PassOverInvalid(const MObject& node, const std::string& warning)
{
    ShowWarning(warning);
    GetExportContext()->ForgetName(PartialPathName(node));
    return true;
}

std::string InvalidCurveWarning(const std::string& name)
{
    return "Nurbs Curve node \"" + name +
           "\" failed to export correctly. There may be some artifacts remaining in the exported ZVK file - however "
           "they shouldn't be any critical failures.\n"
           "\tNormally this occurs when the nurbsCurve is invalid. Typically when it has zero CV's. i.e. It may have "
           "been created using the following mel code\n\n"
           "\t\tcreateNode nurbsCurve;\n";
}

std::string InvalidSurfaceWarning(const std::string& name)
{
    return "Could not attach a function set to nurbs surface \"" + name +
           "\". This is normally due to an invalid nurbs surface being defined.\n"
           "Often this is a result of having created the Nurbs manually, either via mel, ie\n\n"
           "\t\tcreateNode \"nurbsSurface\"\n\n"
           "or as the result of a bug within a plugin importer. This may cause a few artifacts within the exported "
           "ZVK\n"
           "If the ZVK fails to load, try again after running the mel command\n\n"
           "\t\tdelete \"" +
           name + "\";\n";
}

// Only a failed query is an error. A form that Maya reports as invalid is written as -1.
bool WriteCurveType(ExportStream& out, const MFnNurbsCurve& curve)
{
    MFnNurbsCurve::Form form = MFnNurbsCurve::kInvalid;
    if (!Ask(curve, &MFnNurbsCurve::form, form))
        return false;
    WriteIntLine(out, "curve_type", ToFormCode<MFnNurbsCurve>(form, kFormUnknown));
    return true;
}

// Trims.

/// The first of an edge's curves in one space; an empty curve when it has none.
bool WriteEdgeCurve(ExportStream& out, const MObjectArray& curves, bool parametric)
{
    Basis basis;
    MPointArray cvs;
    if (curves.length() > 0)
    {
        // Everything is read before the first line goes out, so a curve that fails leaves no
        // partial lines of its own.
        MStatus status;
        const MFnNurbsCurve curve(curves[0], &status);
        if (!Check(status) || !ReadBasis(curve, basis) || !Check(curve.getCVs(cvs, MSpace::kObject)))
            return false;
    }

    WriteLine(out, parametric ? "2d_parametric_curve" : "3d_local_curve");
    // For an edge without a curve in this space, the lines are degree 0, a knot count of 0 and a
    // cvs count of 0.
    WriteLine(out, "degree", basis.degree);
    WriteKnotRow(out, "knots", basis.knots);
    WriteLine(out, "cvs", cvs.length());
    const ScopedIndent indent(out);
    // A parametric curve lies in the surface's u and v, so its points have two numbers; a local
    // one has three.
    for (unsigned i = 0; i < cvs.length(); ++i)
        parametric ? WriteLine(out, cvs[i].x, cvs[i].y) : WriteLine(out, cvs[i].x, cvs[i].y, cvs[i].z);
    return true;
}

/// A block with its brace on the head line. It stays open when the body fails.
template <class Body>
bool WriteTrimBlock(ExportStream& out, const char* head, Body body)
{
    WriteLine(out, head, '{');
    // The indent lives only as long as the if statement, so the closing brace is back at the level
    // of the head.
    if (const ScopedIndent indent(out); !body())
        return false;
    WriteLine(out, '}');
    return true;
}

/// The line with a count, and then a block for each index below it.
template <class Body>
bool WriteTrimBlocks(ExportStream& out, const char* key, unsigned count, const char* head, Body body)
{
    // A count of 0 is written too, with no block after it.
    WriteLine(out, key, count);
    for (unsigned i = 0; i < count; ++i)
    {
        if (!WriteTrimBlock(out, head, [&] { return body(i); }))
            return false;
    }
    return true;
}

bool WriteEdge(ExportStream& out, MFnNurbsSurface& surface, unsigned region, unsigned boundary, unsigned edge)
{
    MStatus status;
    // The fourth argument picks the space: true asks for the curves in u and v, false for those in
    // three dimensions.
    const MObjectArray parametric = surface.edge(region, boundary, edge, true, &status);
    if (!Check(status))
        return false;
    // The single word takes the place of both curves, and the local ones are not asked for. In the
    // opposite case, a missing local curve is written as an empty one.
    if (parametric.length() == 0)
        return WriteLine(out, "none");

    const MObjectArray local = surface.edge(region, boundary, edge, false, &status);
    return Check(status) && WriteEdgeCurve(out, parametric, true) && WriteEdgeCurve(out, local, false);
}

bool WriteBoundary(ExportStream& out, MFnNurbsSurface& surface, unsigned region, unsigned boundary)
{
    static constexpr std::pair<MFnNurbsSurface::BoundaryType, const char*> kTypeWords[] = {
        {MFnNurbsSurface::kOuter, "OuterBoundary_AntiClockWise"},
        {MFnNurbsSurface::kInner, "InnerBoundary_ClockWise"},
        {MFnNurbsSurface::kSegment, "BoundarySegment_CurveOnFace"},
        {MFnNurbsSurface::kClosedSegment, "ClosedBoundarySegment_ClosedCurveOnFace"},
    };

    MStatus status;
    const MFnNurbsSurface::BoundaryType type = surface.boundaryType(region, boundary, &status);
    if (!Check(status))
        return false;
    // A type that is not in the table gets no "type" line, and the block goes straight on to
    // num_curves.
    for (const auto& [known, word] : kTypeWords)
    {
        if (known == type)
            WriteLine(out, "type", word);
    }

    const unsigned edges = surface.numEdges(region, boundary, &status);
    return Check(status) && WriteTrimBlocks(out, "num_curves", edges, "TRIM_CURVE", [&](unsigned edge) {
               return WriteEdge(out, surface, region, boundary, edge);
           });
}

bool WriteRegion(ExportStream& out, MFnNurbsSurface& surface, unsigned region)
{
    MStatus status;
    const unsigned boundaries = surface.numBoundaries(region, &status);
    return Check(status) && WriteTrimBlocks(out, "num_boundaries", boundaries, "BOUNDARY ", [&](unsigned boundary) {
               return WriteBoundary(out, surface, region, boundary);
           });
}

bool WriteTrims(ExportStream& out, MFnNurbsSurface& surface)
{
    bool isTrimmed = false;
    if (!Ask(surface, &MFnNurbsSurface::isTrimmedSurface, isTrimmed))
        return false;
    // This line is there for each surface, but num_regions follows only for a trimmed one.
    WriteLine(out, "is_trimmed", isTrimmed);
    if (!isTrimmed)
        return true;

    unsigned regions = 0;
    return Ask(surface, &MFnNurbsSurface::numRegions, regions) &&
           WriteTrimBlocks(out, "num_regions", regions, "REGION",
                           [&](unsigned region) { return WriteRegion(out, surface, region); });
}

// Surfaces.

struct SurfaceDirection : Basis
{
    // A form that Maya calls invalid counts as open here, where a curve's would be written as
    // unknown.
    FormCode GetFormCode() const { return ToFormCode<MFnNurbsSurface>(form, kFormOpen); }
    // The form has to be open as well: a closed or periodic direction with four control points of
    // degree 3 keeps its full basis.
    bool IsBezier() const { return IsOneCubicSpan() && GetFormCode() == kFormOpen; }

    MFnNurbsSurface::Form form = MFnNurbsSurface::kInvalid;
};

// The same queries as for a curve, once for each direction. Neither result is complete unless this
// returns true.
bool ReadDirections(const MFnNurbsSurface& surface, SurfaceDirection& u, SurfaceDirection& v)
{
    using Fn = MFnNurbsSurface;
    return Ask(surface, &Fn::degreeU, u.degree) && Ask(surface, &Fn::degreeV, v.degree) &&
           Ask(surface, &Fn::numCVsInU, u.cvCount) && Ask(surface, &Fn::numCVsInV, v.cvCount) &&
           Ask(surface, &Fn::formInU, u.form) && Ask(surface, &Fn::formInV, v.form) &&
           Check(surface.getKnotsInU(u.knots)) && Check(surface.getKnotsInV(v.knots));
}

// The knot rows have the added end knots. A cubic direction with 5 control points has 5 + 3 - 1 =
// 7 knots in Maya and 9 in the file.
void WriteDirections(ExportStream& out, const SurfaceDirection& u, const SurfaceDirection& v)
{
    WriteIntLine(out, "degree_u", u.degree);
    WriteIntLine(out, "degree_v", v.degree);
    WriteIntLine(out, "num_cvs_u", u.cvCount);
    WriteIntLine(out, "num_cvs_v", v.cvCount);
    WriteIntLine(out, "type_u", u.GetFormCode());
    WriteIntLine(out, "type_v", v.GetFormCode());
    WriteKnotRow(out, "knots_u", u.knots);
    WriteKnotRow(out, "knots_v", v.knots);
}

/// `place` gives the three floats of a control point in the surface's space.
template <class Place>
bool WriteSurfaceCvs(ExportStream& out, const MObject& node, Place place)
{
    MStatus status;
    // Attaches a function set of its own, so that callers need nothing but the node.
    const MFnNurbsSurface surface(node, &status);
    MPointArray cvs;
    if (!Check(status) || !Check(surface.getCVs(cvs, MSpace::kObject)))
        return false;

    // The tabs are fixed, so these lines do not follow the stream's current indent.
    out << "\tpoints " << cvs.length() << '\n';
    for (unsigned i = 0; i < cvs.length(); ++i)
    {
        // `place` must return something that splits into exactly three parts, as AxisScale does.
        const auto [x, y, z] = place(cvs[i]);
        out << "\t\t" << x << ' ' << y << ' ' << z << '\n';
    }
    // The points go to the stream directly, so its state is the only sign of a failed write.
    return out.IsGood();
}

} // namespace

bool ExportNurbsCurve(ExportStream& out, const MObject& node)
{
    MStatus status;
    const MFnNurbsCurve curve(node, &status);
    if (!status)
        return PassOverInvalid(node, InvalidCurveWarning(NodeName(node)));
    Basis basis;
    // Has to come before the header, as the keyword depends on the basis.
    if (!ReadBasis(curve, basis))
        return false;

    const bool isBezier = basis.IsOneCubicSpan();
    if (!WriteNodeHeader(out, node, isBezier ? "BEZIER_CURVE" : "NURBS_CURVE") || !WritePoints(out, node) ||
        !WriteDeformationLines(out, node))
        return false;
    // Files below version 4 have no curve_type line.
    if (GetExportOptions().version > 3 && !WriteCurveType(out, curve))
        return false;
    if (!isBezier)
    {
        // One knot to a line, unlike the single row that surfaces and trim curves get. A Bezier
        // curve has neither degree nor knots in its chunk.
        const std::vector<float> knots = FullKnots(basis.knots);
        WriteLine(out, "degree", basis.degree);
        WriteLine(out, "knots", knots.size());
        for (const float knot : knots)
            WriteFloatItem(out, knot);
    }
    return WriteNodeFooter(out, node);
}

bool ExportNurbsSurface(ExportStream& out, const MObject& node)
{
    MStatus status;
    MFnNurbsSurface surface(node, &status);
    if (!status)
        return PassOverInvalid(node, InvalidSurfaceWarning(NodeName(node)));
    // An intermediate object is left out without a warning, and that counts as success.
    if (surface.isIntermediateObject())
        return true;
    SurfaceDirection u;
    SurfaceDirection v;
    if (!ReadDirections(surface, u, v))
        return false;

    // One direction with more than a single span is enough to make the whole surface a
    // NURBS_SURFACE.
    const bool isBezier = u.IsBezier() && v.IsBezier();
    // The trims come before the degrees and knots, and a Bezier patch has them too.
    if (!WriteNodeHeader(out, node, isBezier ? "BEZIER_PATCH" : "NURBS_SURFACE") || !WriteNurbsSurfaceCvs(out, node) ||
        !WriteDeformationLines(out, node) || !WriteTrims(out, surface))
        return false;
    if (!isBezier)
        WriteDirections(out, u, v);
    return WriteNodeFooter(out, node);
}

bool WriteNurbsSurfaceCvs(ExportStream& out, const MObject& node)
{
    return WriteNurbsSurfaceCvs(out, node, node);
}

// The control points are those of `node`, while `placedAs` supplies the placement. Without a
// placement matrix, its world scale is applied instead.
bool WriteNurbsSurfaceCvs(ExportStream& out, const MObject& node, const MObject& placedAs)
{
    const std::optional<MMatrix> placement = GetPointPlacement(placedAs);
    if (!placement)
        return WriteNurbsSurfaceCvs(out, node, GetWorldScale(placedAs));
    return WriteSurfaceCvs(out, node, [&](const MPoint& cv) { return PlacedPoint(cv, *placement); });
}

// Each axis has its own factor, and the product is narrowed to float only at the end: (1, 2, 3)
// with a scale of 10 on each axis gives 10 20 30. AxisScale serves as the return type because it
// holds three floats.
bool WriteNurbsSurfaceCvs(ExportStream& out, const MObject& node, const AxisScale& scale)
{
    return WriteSurfaceCvs(out, node, [&](const MPoint& cv) {
        const auto scaled = [&](unsigned axis) { return static_cast<float>(cv[axis] * scale[axis]); };
        return AxisScale{scaled(0), scaled(1), scaled(2)};
    });
}

} // namespace ZVK
