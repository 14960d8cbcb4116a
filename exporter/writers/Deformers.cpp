/*
 * Writes the chunks of skin clusters, blend shapes and the two sorts of cluster. A skin gives a
 * chunk for each output shape that has an id, a cluster one for each member of its set, and a
 * blend shape one for its first base. They share WriteDeformerHeader, which writes the affected
 * ids and, for newer versions, the envelope. Writing a blend shape may change the scene for a
 * while: where a target was deleted, its weight is set to 1 and the others to 0 so that the base
 * shows it, and SoloTarget puts the weights back. Cases that a user can live without end in a
 * warning and true, while errors return false.
 */
#include "writers/Deformers.h"

#include "output/LineWriters.h"
#include "scene/ExportContext.h"
#include "scene/ExportOptions.h"
#include "support/Graph.h"
#include "support/PlugValues.h"
#include "writers/GeometryLines.h"
#include "writers/NodeChunk.h"
#include "writers/Nurbs.h"

#include <maya/MDagPath.h>
#include <maya/MDagPathArray.h>
#include <maya/MFloatArray.h>
#include <maya/MFnBlendShapeDeformer.h>
#include <maya/MFnGeometryFilter.h>
#include <maya/MFnSet.h>
#include <maya/MFnSkinCluster.h>
#include <maya/MFnWeightGeometryFilter.h>
#include <maya/MIntArray.h>
#include <maya/MItGeometry.h>
#include <maya/MObjectArray.h>
#include <maya/MSelectionList.h>

#include <algorithm>
#include <optional>
#include <utility>

namespace ZVK
{
namespace
{

/// The weight of an influence on a point, of a point in a cluster, or of a blend shape's target.
struct IndexedWeight
{
    unsigned index = 0;
    float weight = 0;
};
using Weights = std::vector<IndexedWeight>;

// Skin clusters.

/// An influence is kept only above this weight.
constexpr float kNegligibleWeight = 0.001f;

/// The first influence that is kept takes up what the others leave of 1.
Weights KeepInfluences(const MFloatArray& weights, unsigned count)
{
    Weights kept;
    for (unsigned i = 0; i < count; ++i)
    {
        // Written as a negation so that a weight that is not a number is dropped too.
        if (!(weights[i] > kNegligibleWeight))
            continue;
        if (kept.empty())
        {
            // Starts at 1 and not at its own weight. For 0.0005, 0.6 and 0.3995, the first is
            // dropped, the second starts at 1, and the third takes off 0.3995, which leaves 0.6005
            // and 0.3995. The sum stays 1 although an influence was dropped. If none is kept, the
            // list is empty.
            kept.push_back({i, 1});
            continue;
        }
        kept.push_back({i, weights[i]});
        kept.front().weight -= weights[i];
    }
    return kept;
}

// One line per point: the number of influences, then pairs of index and weight. The point above
// gives 2, then 1 0.6005 and 2 0.3995.
void WritePointWeights(ExportStream& out, const MFloatArray& weights, unsigned count)
{
    if (count == 0)
    {
        out << "\t\t0\n";
        return;
    }
    const Weights kept = KeepInfluences(weights, count);
    out << "\t\t" << kept.size() << '\t';
    for (const auto& [influence, weight] : kept)
        out << ' ' << influence << ' ' << weight;
    out << '\n';
}

// Writes a line for each index from 0 up to the number of points, since a reader finds a point's
// weights by the position of the line.
bool WriteSkinWeights(ExportStream& out, MFnSkinCluster& skin, const MDagPath& shape, unsigned numInfluences)
{
    MStatus status;
    MItGeometry point(shape, &status);
    const int numPoints = status ? point.count(&status) : 0;
    if (!Check(status))
        return false;

    WriteIntLine(out, "num_points", numPoints);
    out << "\tweights\n";
    MFloatArray weights;
    for (int index = 0; index < numPoints; ++index)
    {
        // Reset for each index. If the iterator goes from 4 to 6, index 5 keeps a count of 0 and
        // gets a line without weights, although the array still holds those of point 4.
        unsigned count = 0;
        // The iterator may pass over an index. It waits there, and the points before it have no weights.
        if (!point.isDone() && point.index() == index)
        {
            const MObject component = point.component(&status);
            if (!Check(status) || !Check(skin.getWeights(shape, component, weights, count)))
                return false;
            point.next();
        }
        // The smallest of the three keeps the reading inside the array and keeps the influence
        // indices inside the list written in the chunk's head.
        WritePointWeights(out, weights, std::min({count, numInfluences, weights.length()}));
    }
    return true;
}

bool WriteSkinChunk(ExportStream& out, MFnSkinCluster& skin, const MDagPath& shape, const MDagPathArray& influences)
{
    const u32 affected = IdForNode(shape.node());
    // A shape without an id is not exported, so its chunk is passed over as a success and the
    // skin's other outputs still get theirs.
    if (affected == 0)
        return true;
    if (!WriteDeformerHeader(out, skin.object(), "SKIN", affected))
        return false;

    WriteLine(out, "num_influences", influences.length());
    out << "\t\t";
    // The weight lines refer to influences by their position in this list. None may be left out or
    // moved here unless the indices in the weights change with it.
    for (unsigned i = 0; i < influences.length(); ++i)
        out << IdForNode(influences[i].node()) << ' ';
    out << '\n';
    return WriteSkinWeights(out, skin, shape, influences.length()) && WriteNodeFooter(out, skin.object());
}

// Blend shapes.

/// Shows one target of a blend shape at a time, and puts the weights back when it ends.
class SoloTarget
{
public:
    // Keeps references to both arguments, so the deformer and the list of weights must outlive it.
    // The list must hold the weights from before the first Show.
    SoloTarget(MFnBlendShapeDeformer& blendShape, const Weights& saved) : m_blendShape(blendShape), m_saved(saved) {}
    // Not copyable, since two objects would each put the weights back.
    SoloTarget(const SoloTarget&) = delete;
    SoloTarget& operator=(const SoloTarget&) = delete;
    // Covers the early exits. It can't report a weight that was refused, so the normal path calls
    // Restore itself and looks at the result.
    ~SoloTarget() { Restore(); }

    bool Show(unsigned index)
    {
        // Set before the first weight is touched: if Maya refuses the third weight, the two
        // already changed are still put back.
        m_changed = true;
        return std::ranges::all_of(m_saved, [&](const IndexedWeight& target) {
            // With targets 0, 2 and 3, Show(2) sets them to 0, 1 and 0. An index that is not in
            // the list would set them all to 0.
            return Check(m_blendShape.setWeight(target.index, target.index == index ? 1.0f : 0.0f));
        });
    }

    /// A weight that Maya refuses does not keep the others from being put back.
    bool Restore()
    {
        bool restored = true;
        // Clears the flag as it reads it, so a second call, such as the one from the destructor,
        // does nothing.
        if (std::exchange(m_changed, false))
        {
            for (const auto& [index, weight] : m_saved)
                restored = Check(m_blendShape.setWeight(index, weight)) && restored;
        }
        return restored;
    }

private:
    MFnBlendShapeDeformer& m_blendShape;
    const Weights& m_saved;
    bool m_changed = false;
};

/// By logical index, in which removed targets leave gaps.
bool ReadBlendWeights(const MFnBlendShapeDeformer& blendShape, Weights& weights)
{
    // With target 1 removed, the indices are 0, 2 and 3. They are stored with the weights because
    // a position in the list is not enough to address a target.
    MIntArray indices;
    MStatus status = blendShape.weightIndexList(indices);
    for (unsigned i = 0; status && i < indices.length(); ++i)
    {
        const auto index = static_cast<unsigned>(indices[i]);
        weights.push_back({index, blendShape.weight(index, &status)});
    }
    return Check(status);
}

/// Of the items that hold a weight's targets for one base, that of the target at full weight, which the weight 1 shows;
/// those below it are in between.
constexpr unsigned kFullWeightItem = 6000;

/// Null where the target has been deleted, or where the base has none at that weight.
MObject FindFullWeightTarget(const MFnBlendShapeDeformer& blendShape, unsigned base, unsigned weight)
{
    // For base 0 and weight 2 the path is
    // inputTarget[0].inputTargetGroup[2].inputTargetItem[6000].inputGeomTarget, and the result is
    // the node that feeds it.
    MObject group = blendShape.attribute("inputTargetGroup");
    MObject item = blendShape.attribute("inputTargetItem");
    MObject geometry = blendShape.attribute("inputGeomTarget");
    return FirstSourceNode(FindPlug(blendShape, "inputTarget")
                               .elementByLogicalIndex(base)
                               .child(group)
                               .elementByLogicalIndex(weight)
                               .child(item)
                               .elementByLogicalIndex(kFullWeightItem)
                               .child(geometry));
}

/// The shape of each weight's target on the base, null where it has been deleted. Nothing, after a warning, if one is
/// no shape.
std::optional<std::vector<MObject>> FindTargets(const MFnBlendShapeDeformer& blendShape, unsigned base,
                                                const Weights& weights)
{
    const std::string name = ToString(blendShape.name());
    std::vector<MObject> shapes;
    for (const IndexedWeight& weight : weights)
    {
        const MObject target = FindFullWeightTarget(blendShape, base, weight.index);
        if (target.isNull())
        {
            ShowWarning("[ERROR] Could not retrieve blend shape target. Probably because the original geometry target "
                        "has been deleted: " +
                        name + '\n');
        }
        else if (!target.hasFn(MFn::kDagNode))
        {
            ShowWarning(
                "[BIG ERROR] Unable to attach function set to blend shape target. Skipping export of blend shape: " +
                name + '\n');
            return std::nullopt;
        }
        // A null is pushed as well, so that the shape at a position belongs to the weight at the
        // same position. WriteTargets relies on this.
        shapes.push_back(target);
    }
    return shapes;
}

bool IsKindExported(const MObject& shape)
{
    // Checks the export option of the base's own kind. Kinds without an option of their own count
    // as exported.
    const ExportOptions& options = GetExportOptions();
    switch (shape.apiType())
    {
    case MFn::kMesh:
        return options.mesh;
    case MFn::kNurbsSurface:
        return options.nurbsSurface;
    case MFn::kNurbsCurve:
        return options.nurbsCurve;
    case MFn::kLattice:
        return options.lattice;
    default:
        return true;
    }
}

/// A deleted target lives on inside the deformer: its points are those of the base with that target alone applied.
bool WriteTarget(ExportStream& out, const IndexedWeight& weight, const MObject& target, const MObject& base,
                 SoloTarget& solo)
{
    // A deleted target has no node to take a name from, so it is named after its logical index:
    // "target3" for index 3.
    out << '\t' << (target.isNull() ? "target" + NumberToString(weight.index) : PartialPathName(target));
    if (GetExportOptions().version > 3)
        out << ' ' << IdForNode(target) << ' ' << weight.weight;
    out << "\n\t";

    // Has to come before the points are read, because the base takes the target's shape only once
    // the weights are set. A target that still exists is read directly and leaves the weights
    // alone.
    if (target.isNull() && !solo.Show(weight.index))
        return false;
    const MObject& shape = target.isNull() ? base : target;
    return shape.apiType() == MFn::kNurbsSurface ? WriteNurbsSurfaceCvs(out, shape, base)
                                                 : WritePoints(out, shape, base);
}

bool WriteTargets(ExportStream& out, MFnBlendShapeDeformer& blendShape, const MObject& base, const Weights& weights,
                  const std::vector<MObject>& targets)
{
    WriteLine(out, "num_shapes", weights.size());
    SoloTarget solo(blendShape, weights);
    for (std::size_t i = 0; i < weights.size(); ++i)
    {
        if (!WriteTarget(out, weights[i], targets[i], base, solo))
            return false;
    }
    // Called here and not left to the destructor, so that a weight that could not be put back
    // fails the export.
    return solo.Restore();
}

// Clusters.

struct ClusterLayout
{
    std::string_view keyword;
    // The two sorts of cluster differ in this indent: one tab for JOINT_CLUSTER and two for
    // CLUSTER.
    std::string_view countIndent; ///< before "num_weights"
};

/// As many as have both a place in the component and a weight.
bool ReadMemberWeights(const MFnWeightGeometryFilter& cluster, const MDagPath& shape, MObject& component,
                       Weights& weights)
{
    MFloatArray values;
    if (!Check(cluster.getWeights(shape, component, values)))
        return false;

    MStatus status;
    MItGeometry point(shape, component, &status);
    // The values come in the order of the component's points, so both are walked in step and the
    // shorter one ends the loop. A component of the points 4, 7 and 9 with the values 0.2, 0.5 and
    // 1 gives 4 0.2, 7 0.5 and 9 1.
    for (unsigned i = 0; status && i < values.length() && !point.isDone(); ++i, point.next())
        weights.push_back({static_cast<unsigned>(point.index(&status)), values[i]});
    return Check(status);
}

bool ReadMembers(const MFnGeometryFilter& deformer, MSelectionList& members)
{
    MObject setNode;
    if (!Ask(deformer, &MFnGeometryFilter::deformerSet, setNode))
        return false;
    MStatus status;
    const MFnSet set(setNode, &status);
    // The second argument flattens the result: sets inside the deformer's set are replaced by
    // their contents.
    return Check(status) && Check(set.getMembers(members, true));
}

// Writes a whole chunk for each entry in the member list, all of them under the same node. A
// cluster without members writes nothing and succeeds, but one without a matrix source is an
// error.
bool WriteClusterChunks(ExportStream& out, const MObject& node, const ClusterLayout& layout,
                        const MObject& matrixSource)
{
    MStatus status;
    const MFnWeightGeometryFilter cluster(node, &status);
    if (!Check(status))
        return false;
    if (matrixSource.isNull())
    {
        ShowError("Joint is not attached to cluster.");
        return false;
    }
    MSelectionList members;
    if (!ReadMembers(cluster, members))
        return false;

    for (unsigned i = 0; i < members.length(); ++i)
    {
        MDagPath shape;
        MObject component;
        Weights weights;
        // The weights are read before the header is written, so a failed read does not leave an
        // unfinished chunk for this member.
        if (!Check(members.getDagPath(i, shape, component)) || !ReadMemberWeights(cluster, shape, component, weights) ||
            !WriteDeformerHeader(out, node, layout.keyword, IdForNode(shape.node())))
            return false;
        WriteLine(out, "joint_id", IdForNode(matrixSource));
        out << layout.countIndent << "num_weights " << weights.size() << '\n';
        for (const auto& [point, weight] : weights)
            out << "\t\t\t" << point << ' ' << weight << '\n';
        WriteNodeFooter(out, node);
    }
    return true;
}

MObject FindJointClusterMatrixSource(const MObject& node)
{
    return FirstSourceNode(node, "matrix");
}

// Accepts a connection in either direction, where the joint cluster asks for the source of its
// "matrix".
MObject FindClusterMatrixSource(const MObject& node)
{
    return FirstConnectedNode(FindPlug(node, "matrix"), Side::kEither);
}

} // namespace

bool WriteDeformerHeader(ExportStream& out, const MObject& node, std::string_view keyword,
                         std::span<const u32> affected)
{
    // Writes the header, the affected ids and, for versions above 3, the envelope weight. Whoever
    // calls this adds the body and then the footer.
    if (!WriteNodeHeader(out, node, keyword))
        return false;

    MIntArray ids;
    for (const u32 id : affected)
        ids.append(static_cast<int>(id));
    WriteIntArrayLine(out, "affected", ids);
    if (GetExportOptions().version <= 3)
        return true;

    const MPlug envelope = FindPlug(node, "envelope");
    // A node without the attribute counts as fully applied. An attribute that exists but can't be
    // read is an error instead.
    if (envelope.isNull())
        return WriteLine(out, "envelope_weight", "1.0");
    float weight = 1;
    return Check(envelope.getValue(weight)) && WriteFloatLine(out, "envelope_weight", weight);
}

bool WriteDeformerHeader(ExportStream& out, const MObject& node, std::string_view keyword, u32 affected)
{
    // The span points at the parameter, which lives until this call returns. An id of 0 is passed
    // on as a list of one 0, not as an empty list.
    return WriteDeformerHeader(out, node, keyword, std::span(&affected, 1));
}

bool ExportSkinCluster(ExportStream& out, const MObject& node)
{
    MStatus status;
    MFnSkinCluster skin(node, &status);
    if (!Check(status))
        return false;

    MDagPathArray influences;
    skin.influenceObjects(influences, &status);
    // The skin can't be described without its influences, so it is skipped with a warning, and
    // true lets the rest of the export go on.
    if (!status)
    {
        ShowWarning("Could not determine influence bones to skincluster \"" + NodeName(node) +
                    "\". This might be because a required reference file is not loaded?\n"
                    "This node will be skipped during export.\n");
        return true;
    }

    const unsigned numOutputs = skin.numOutputConnections(&status);
    for (unsigned i = 0; status && i < numOutputs; ++i)
    {
        MDagPath shape;
        // Outputs can have gaps, so the i-th connection is translated to its logical index before
        // the shape is looked up: with outputs 0 and 3 connected, i = 1 gives 3.
        const unsigned index = skin.indexForOutputConnection(i, &status);
        if (status)
            status = skin.getPathAtIndex(index, shape);
        if (status && !WriteSkinChunk(out, skin, shape, influences))
            return false;
    }
    return Check(status);
}

bool ExportBlendShape(ExportStream& out, const MObject& node)
{
    MStatus status;
    MFnBlendShapeDeformer blendShape(node, &status);
    MObjectArray bases;
    if (!Check(status) || !Check(blendShape.getBaseObjects(bases)))
        return false;
    if (bases.length() == 0)
    {
        ShowWarning("[BIG ERROR] It appears i am unable to find a base object for your blend shape deformer: " +
                    NodeName(node) + "\n            - Are you using a deformer plugin that is not loaded?\n");
        return true;
    }
    // Further bases are not written; the chunk describes this one.
    const MObject& base = bases[0];
    if (base.isNull())
        return true;

    // The targets of the other bases are not this chunk's.
    const MFnGeometryFilter deformer(node, &status);
    // The targets are stored under the base's logical index, which need not be 0 even for the
    // first base.
    const unsigned baseIndex = status ? deformer.indexForOutputShape(base, &status) : 0;
    Weights weights;
    if (!Check(status) || !ReadBlendWeights(blendShape, weights))
        return false;
    // The targets are looked up before anything is written, so a blend shape that has to be
    // skipped leaves no part of a chunk behind.
    const std::optional<std::vector<MObject>> targets = FindTargets(blendShape, baseIndex, weights);
    if (!targets || !IsKindExported(base))
        return true;

    // Reached only when the chunk is about to be written; a blend shape skipped above is not
    // added.
    GetExportContext()->AddPendingNode(node);
    return WriteDeformerHeader(out, node, "BLEND_SHAPE", IdForNode(base)) &&
           WriteTargets(out, blendShape, base, weights, *targets) && WriteNodeFooter(out, node);
}

bool ExportJointCluster(ExportStream& out, const MObject& node)
{
    return WriteClusterChunks(out, node, {"JOINT_CLUSTER", "\t"}, FindJointClusterMatrixSource(node));
}

bool ExportCluster(ExportStream& out, const MObject& node)
{
    return WriteClusterChunks(out, node, {"CLUSTER", "\t\t"}, FindClusterMatrixSource(node));
}

} // namespace ZVK
