/*
 * Writes the parts of a shape's chunk that come from its geometry and history: its points, the ids
 * of its deformers and its intermediate flag. The WritePoints overloads settle how a point is
 * placed, by a matrix or by a scale for each axis, and leave the walk over the points to
 * WritePlacedPoints. The deformer ids are gathered in full before their line is begun, so a failed
 * walk writes none of it.
 */
#include "writers/GeometryLines.h"

#include "scene/ExportContext.h"
#include "scene/ExportOptions.h"
#include "scene/WorldScale.h"
#include "support/Graph.h"
#include "support/Matrices.h"
#include "support/Messages.h"

#include <maya/MFnDagNode.h>
#include <maya/MItDependencyGraph.h>
#include <maya/MItGeometry.h>
#include <maya/MObjectArray.h>
#include <maya/MPoint.h>

#include <algorithm>

namespace ZVK
{
namespace
{

/// The path runs from a deformer to the shape. With geometry on the way, the deformer is that geometry's.
bool PassesOtherGeometry(const MObjectArray& path)
{
    // The last node is the shape itself and must not count. Writing the bound as i + 1 also keeps
    // an empty path from wrapping below zero.
    for (unsigned i = 0; i + 1 < path.length(); ++i)
    {
        if (HasAnyFn(path[i], {MFn::kMesh, MFn::kNurbsSurface, MFn::kLattice, MFn::kNurbsCurve, MFn::kParticle,
                               MFn::kFluid, MFn::kHeightField, MFn::kSubdiv}))
            return true;
    }
    return false;
}

/// 0 for a deformer without a chunk. That of a nonlinear deformer is its handle's.
u32 DeformerChunkId(const MObject& deformer)
{
    // A tweak is a geometry filter too, so the walk does find it.
    if (deformer.hasFn(MFn::kTweak))
        return 0;
    return IdForNode(deformer.hasFn(MFn::kNonLinear) ? FirstSourceNode(deformer, "dd") : deformer);
}

bool ReadDeformerQueue(MObject shape, std::vector<u32>& queue)
{
    MStatus status;
    // Breadth first, so the deformers nearest to the shape come first in the queue.
    MItDependencyGraph walk(shape, MFn::kInvalid, MItDependencyGraph::kUpstream, MItDependencyGraph::kBreadthFirst,
                            MItDependencyGraph::kNodeLevel, &status);
    if (!Check(status))
        return false;

    for (; !walk.isDone(); walk.next())
    {
        const MObject node = walk.thisNode(&status);
        if (!Check(status))
            return false;
        if (!node.hasFn(MFn::kGeometryFilt))
            continue;

        MObjectArray path;
        if (!Check(walk.getNodePath(path)))
            return false;
        const u32 id = PassesOtherGeometry(path) ? 0 : DeformerChunkId(node);
        // An id met again keeps its first, nearest place.
        if (id != 0 && std::ranges::count(queue, id) == 0)
            queue.push_back(id);
    }
    return true;
}

/// `place` gives the three floats of a point in the shape's space.
template <class Place>
bool WritePlacedPoints(ExportStream& out, const MObject& shape, Place place)
{
    MObject geometry = shape;
    MStatus status;
    MItGeometry point(geometry, &status);
    if (!Check(status))
        return false;

    const int count = std::max(point.count(), 0);
    WriteLine(out, "points", count);
    const ScopedIndent indent(out);
    // With a count of 0 the iterator is not asked at all.
    for (; count > 0 && !point.isDone(); point.next())
    {
        const auto [x, y, z] = place(point.position(MSpace::kObject));
        WriteLine(out, x, y, z);
    }
    return out.IsGood();
}

} // namespace

AxisScale PlacedPoint(const MPoint& point, const MMatrix& placement)
{
    // Rebuilding the point sets its w to 1, so the translation counts in full: (1, 2, 3) moved by
    // 10 in x becomes (11, 2, 3).
    const MPoint placed = MPoint(point.x, point.y, point.z) * placement;
    return {static_cast<float>(placed.x), static_cast<float>(placed.y), static_cast<float>(placed.z)};
}

bool WritePoints(ExportStream& out, const MObject& shape)
{
    return WritePoints(out, shape, shape);
}

bool WritePoints(ExportStream& out, const MObject& shape, const MObject& placedAs)
{
    const std::optional<MMatrix> placement = GetPointPlacement(placedAs);
    // Without a matrix, the world scale of the same node takes its place.
    if (!placement)
        return WritePoints(out, shape, GetWorldScale(placedAs));
    return WritePlacedPoints(out, shape, [&](const MPoint& position) { return PlacedPoint(position, *placement); });
}

bool WritePoints(ExportStream& out, const MObject& shape, const AxisScale& scale)
{
    return WritePlacedPoints(out, shape, [&](const MPoint& position) {
        return AxisScale{static_cast<float>(position.x) * scale[0], static_cast<float>(position.y) * scale[1],
                         static_cast<float>(position.z) * scale[2]};
    });
}

bool WriteDeformerQueue(ExportStream& out, const MObject& shape)
{
    std::vector<u32> queue;
    if (!ReadDeformerQueue(shape, queue))
        return false;

    // The count leads: ids 14 and 9 give "deformer_queue 2 14 9", and no deformers give 0.
    out << "\tdeformer_queue " << queue.size();
    for (const u32 id : queue)
        out << ' ' << id;
    out << '\n';
    return true;
}

bool WriteDeformationLines(ExportStream& out, const MObject& shape)
{
    if (!WriteDeformerQueue(out, shape))
        return false;
    if (GetExportOptions().version > 3)
        out << "\tintermediate_object " << MFnDagNode(shape).isIntermediateObject() << '\n';
    return true;
}

} // namespace ZVK
