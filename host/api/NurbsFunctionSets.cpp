/*
 * Answers the NURBS curve and surface calls from the geometry kept by host nodes or by curve data
 * objects. Curve calls pass through BeginOnCurve, because a curve may be data without a node.
 * Surface calls go through Query or Perform and read the Surface part that Accepts looks for. Trim
 * calls walk from region to boundary to edge, and At checks the index at each step.
 */
#include <host/Call.h>
#include <host/Geometry.h>

using namespace host;

namespace
{

/// Of a curve shape or a trim curve; null for anything else.
const Basis* BasisOf(const MObject& object)
{
    // Data is tried first: a trim curve handed out by MFnNurbsSurface::edge is a data object of
    // its own, not a node.
    if (const auto* data = DataOf<CurveData>(object))
        return &data->basis;
    const Node* node = NodeOf(object);
    return node ? node->Find<Basis>() : nullptr;
}

/// The curve's basis when the call goes ahead, else null.
const Basis* BeginOnCurve(const char* call, const MFnBase& functionSet, MStatus* status)
{
    const MObject object = functionSet.object();
    const Basis* basis = BasisOf(object);
    return Begin(call, object, status, basis != nullptr) ? basis : nullptr;
}

// Dereferences the node's Surface without a test, relying on MFnNurbsSurface::Accepts having
// admitted the object.
template <class Read>
auto QuerySurface(const char* call, const MFnBase& functionSet, MStatus* status, Read read)
{
    return Query(call, functionSet, status, [&](Node& node) { return read(*node.Find<Surface>()); });
}

MFnNurbsSurface::Form SurfaceForm(const Basis& basis)
{
    // The cast goes through int, so it relies on the curve and surface enumerations giving the
    // same number to the same form.
    return static_cast<MFnNurbsSurface::Form>(static_cast<int>(basis.form));
}

/// An index beyond the end fails the call, and gives an empty item.
template <class T>
const T& At(const std::vector<T>& list, unsigned index, MStatus* status)
{
    // Static, because a reference to it is returned and must outlive the call.
    static const T kEmpty = {};
    if (index < list.size())
        return list[index];
    Report(status, MS::kInvalidParameter);
    return kEmpty;
}

// A bad region makes the inner At return an empty list, in which no boundary index fits, so the
// outer At fails as well and the result is an empty boundary. With two regions, region 2 and
// boundary 0 end that way.
const TrimBoundary& BoundaryAt(const Surface& surface, unsigned region, unsigned boundary, MStatus* status)
{
    return At(At(surface.regions, region, status), boundary, status);
}

} // namespace

// Goes by the stored basis rather than the object's kind, so a curve node that has none is
// refused.
bool MFnNurbsCurve::Accepts(const MObject& object)
{
    return BasisOf(object) != nullptr;
}

int MFnNurbsCurve::degree(MStatus* status) const
{
    const Basis* basis = BeginOnCurve("MFnNurbsCurve::degree", *this, status);
    // Zero stands for a refused call, so look at the status before using it.
    return basis ? basis->degree : 0;
}

int MFnNurbsCurve::numCVs(MStatus* status) const
{
    const Basis* basis = BeginOnCurve("MFnNurbsCurve::numCVs", *this, status);
    return basis ? basis->CvCount() : 0;
}

MFnNurbsCurve::Form MFnNurbsCurve::form(MStatus* status) const
{
    const Basis* basis = BeginOnCurve("MFnNurbsCurve::form", *this, status);
    return basis ? basis->form : kInvalid;
}

MStatus MFnNurbsCurve::getKnots(MDoubleArray& knots) const
{
    MStatus status;
    // A refused call leaves the caller's array as it was.
    if (const Basis* basis = BeginOnCurve("MFnNurbsCurve::getKnots", *this, &status))
        Assign(knots, basis->knots);
    return status;
}

MStatus MFnNurbsCurve::getCVs(MPointArray& cvs, MSpace::Space space) const
{
    MStatus status;
    // The space is checked second, once the curve is known to be there; in a space other than the
    // object's the call fails before the array is touched.
    if (BeginOnCurve("MFnNurbsCurve::getCVs", *this, &status) && Require(&status, space == MSpace::kObject))
    {
        const MObject curve = object();
        const auto* data = DataOf<CurveData>(curve);
        // Data holds its own points. Without data, BeginOnCurve can only have found the basis on a
        // node, so NodeOf is not null here.
        Assign(cvs, data ? data->cvs : PointsOf(*NodeOf(curve)));
    }
    return status;
}

bool MFnNurbsSurface::Accepts(const MObject& object)
{
    // The kind must be tested first, since the result of NodeOf is dereferenced unchecked; the
    // test for a Surface is what lets the other methods do without one.
    return object.hasFn(MFn::kNurbsSurface) && NodeOf(object)->Find<Surface>() != nullptr;
}

int MFnNurbsSurface::degreeU(MStatus* status) const
{
    return QuerySurface("MFnNurbsSurface::degreeU", *this, status, [](const Surface& it) { return it.u.degree; });
}

int MFnNurbsSurface::degreeV(MStatus* status) const
{
    return QuerySurface("MFnNurbsSurface::degreeV", *this, status, [](const Surface& it) { return it.v.degree; });
}

int MFnNurbsSurface::numCVsInU(MStatus* status) const
{
    return QuerySurface("MFnNurbsSurface::numCVsInU", *this, status, [](const Surface& it) { return it.u.CvCount(); });
}

int MFnNurbsSurface::numCVsInV(MStatus* status) const
{
    return QuerySurface("MFnNurbsSurface::numCVsInV", *this, status, [](const Surface& it) { return it.v.CvCount(); });
}

MFnNurbsSurface::Form MFnNurbsSurface::formInU(MStatus* status) const
{
    return QuerySurface("MFnNurbsSurface::formInU", *this, status, [](const Surface& it) { return SurfaceForm(it.u); });
}

MFnNurbsSurface::Form MFnNurbsSurface::formInV(MStatus* status) const
{
    return QuerySurface("MFnNurbsSurface::formInV", *this, status, [](const Surface& it) { return SurfaceForm(it.v); });
}

MStatus MFnNurbsSurface::getKnotsInU(MDoubleArray& knots) const
{
    return Perform("MFnNurbsSurface::getKnotsInU", *this,
                   [&](Node& node) { Assign(knots, node.Find<Surface>()->u.knots); });
}

MStatus MFnNurbsSurface::getKnotsInV(MDoubleArray& knots) const
{
    return Perform("MFnNurbsSurface::getKnotsInV", *this,
                   [&](Node& node) { Assign(knots, node.Find<Surface>()->v.knots); });
}

MStatus MFnNurbsSurface::getCVs(MPointArray& cvs, MSpace::Space space) const
{
    return Perform("MFnNurbsSurface::getCVs", *this, [&](Node& node) {
        // Filled in before the space is judged, so the array holds object-space points even when
        // the status is kInvalidParameter.
        Assign(cvs, PointsOf(node));
        return space == MSpace::kObject ? MS::kSuccess : MS::kInvalidParameter;
    });
}

// A surface counts as trimmed when it stores at least one region, so this agrees with numRegions
// being above zero.
bool MFnNurbsSurface::isTrimmedSurface(MStatus* status) const
{
    return QuerySurface("MFnNurbsSurface::isTrimmedSurface", *this, status,
                        [](const Surface& it) { return !it.regions.empty(); });
}

unsigned MFnNurbsSurface::numRegions(MStatus* status) const
{
    return QuerySurface("MFnNurbsSurface::numRegions", *this, status,
                        [](const Surface& it) { return static_cast<unsigned>(it.regions.size()); });
}

unsigned MFnNurbsSurface::numBoundaries(unsigned region, MStatus* status)
{
    return QuerySurface("MFnNurbsSurface::numBoundaries", *this, status, [&](const Surface& it) {
        // A bad region gives 0, the size of the empty list that At falls back to, along with a
        // failure.
        return static_cast<unsigned>(At(it.regions, region, status).size());
    });
}

// For a bad index the type is that of an empty TrimBoundary, which looks like a real answer, so
// the status has to be checked.
MFnNurbsSurface::BoundaryType MFnNurbsSurface::boundaryType(unsigned region, unsigned boundary, MStatus* status)
{
    return QuerySurface("MFnNurbsSurface::boundaryType", *this, status,
                        [&](const Surface& it) { return BoundaryAt(it, region, boundary, status).type; });
}

unsigned MFnNurbsSurface::numEdges(unsigned region, unsigned boundary, MStatus* status)
{
    return QuerySurface("MFnNurbsSurface::numEdges", *this, status, [&](const Surface& it) {
        return static_cast<unsigned>(BoundaryAt(it, region, boundary, status).edges.size());
    });
}

MObjectArray MFnNurbsSurface::edge(unsigned region, unsigned boundary, unsigned edge, bool parametric, MStatus* status)
{
    return QuerySurface("MFnNurbsSurface::edge", *this, status, [&](const Surface& it) {
        // A failed lookup at any of the three levels ends in an empty edge, which has no curve to
        // return.
        const TrimEdge& found = At(BoundaryAt(it, region, boundary, status).edges, edge, status);
        MObjectArray curves;
        if (const std::optional<CurveData>& curve = parametric ? found.parametric : found.local)
            curves.append(MakeData(MFn::kNurbsCurveData, *curve));
        // At most one curve comes back. An edge that lacks the requested form gives an empty array
        // without reporting a failure.
        return curves;
    });
}
