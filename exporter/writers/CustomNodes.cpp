/*
 * Writes chunks for nodes whose types are declared through NewNode definitions. Each node is
 * looked up by its category, and a missing definition counts as success, so one unknown node does
 * not stop the export. A plain node gets a header and a footer, a shape adds its points, and a
 * deformer adds the shapes it feeds and its own data. The deformer path gathers its connections
 * once into a FedShapes, from which both the base part and the "affects" lists are written.
 */
#include "writers/CustomNodes.h"

#include "output/LineWriters.h"
#include "scene/ExportContext.h"
#include "scene/ExportOptions.h"
#include "support/Graph.h"
#include "writers/NodeChunk.h"

#include <maya/MFnDependencyNode.h>
#include <maya/MIntArray.h>
#include <maya/MItGeometry.h>
#include <maya/MPlugArray.h>
#include <maya/MPoint.h>

#include <algorithm>

namespace ZVK
{
namespace
{

// Compared with the exact API type, so a connected node of a type derived from one of these is not
// counted as a shape.
constexpr MFn::Type kDeformableKinds[] = {MFn::kNurbsCurve, MFn::kLattice, MFn::kNurbsSurface, MFn::kMesh,
                                          MFn::kParticle};

// Writes the count and then the positions in object space. If no iterator can be made for the
// shape, the count is 0 and no items follow, which keeps the two consistent.
void WritePoints(ExportStream& out, MObject shape)
{
    MStatus status;
    MItGeometry point(shape, &status);
    WriteIntLine(out, "points", status ? point.count() : 0);
    for (; status && !point.isDone(); point.next())
        WritePointItem(out, point.position(MSpace::kObject));
}

/// The exported shapes that a node feeds.
struct FedShapes
{
    std::vector<u32> ids;              ///< one per connection
    std::vector<std::size_t> countsBy; ///< for each connected plug, the number of ids up to and including its own
};

// Suppose one plug feeds the shapes 5 and 6 and the next feeds 6: ids becomes 5, 6, 6 and countsBy
// becomes 2, 3. The duplicate is kept here because the counts are positions in ids.
FedShapes FindFedShapes(const MFnDependencyNode& node)
{
    FedShapes fed;
    MPlugArray plugs;
    node.getConnections(plugs);
    for (unsigned i = 0; i < plugs.length(); ++i)
    {
        for (const MObject& shape : ConnectedNodes(plugs[i], Side::kDestination))
        {
            // An id of 0 stands for a node to leave out, whether it is of another kind or has no
            // id of its own.
            const u32 id = std::ranges::count(kDeformableKinds, shape.apiType()) != 0 ? IdForNode(shape) : 0;
            if (id != 0)
                fed.ids.push_back(id);
        }
        // Pushed even if the plug fed no shape, so there is one count for each connected plug,
        // possibly equal to the one before or 0.
        fed.countsBy.push_back(fed.ids.size());
    }
    return fed;
}

/// What a reader expects at the start of every deformer.
void WriteDeformerBase(ExportStream& out, const MFnDependencyNode& node, const FedShapes& fed)
{
    // The set only remembers what was seen; the array keeps the order of first appearance. Ids 5,
    // 6, 6 are written as 5, 6.
    MIntArray affected;
    std::set<u32> seen;
    for (const u32 id : fed.ids)
    {
        if (seen.insert(id).second)
            affected.append(static_cast<int>(id));
    }
    WriteIntArrayLine(out, "affected", affected);
    // The line must be there for versions above 3, so a weight of 1 is written when the plug could
    // not be.
    if (GetExportOptions().version > 3 && !WriteScaledFloatPlug(out, "envelope_weight", node, "envelope"))
        WriteFloatLine(out, "envelope_weight", 1);
}

/// One list per connected plug, each repeating the ids of those before it.
void WriteAffectsLists(ExportStream& out, const FedShapes& fed)
{
    // For ids 5, 6, 6 with counts 2 and 3 this writes "affects 2" with 5 6, then "affects 3" with
    // 5 6 6. A count of 0 still gets its line, followed by an empty one.
    for (const std::size_t count : fed.countsBy)
    {
        WriteLine(out, "affects", count);
        for (std::size_t i = 0; i < count; ++i)
            out << fed.ids[i] << ' ';
        out << '\n';
    }
}

} // namespace

bool WriteEmptyChunk(ExportStream& out, const MObject& node, std::string_view keyword)
{
    return WriteNodeHeader(out, node, keyword) && WriteNodeFooter(out, node);
}

bool WriteCustomNode(ExportStream& out, const MObject& node, NodeBase base)
{
    const NewNodeDef* def = FindNewNodeDef(node, base);
    return !def || WriteEmptyChunk(out, node, def->header);
}

bool WriteCustomShape(ExportStream& out, const MObject& node)
{
    const NewNodeDef* def = FindNewNodeDef(node, NodeBase::kShape);
    if (!def)
        return true;
    if (!WriteNodeHeader(out, node, def->header))
        return false;
    WritePoints(out, node);
    // Versions above 3 expect these two lines after the points; they are constants here, not read
    // from the node.
    if (GetExportOptions().version > 3)
    {
        WriteIntLine(out, "deformer_queue", 0);
        WriteIntLine(out, "intermediate_object", 0);
    }
    return WriteNodeFooter(out, node);
}

bool WriteCustomDeformer(ExportStream& out, const MObject& node)
{
    const NewNodeDef* def = FindNewNodeDef(node, NodeBase::kDeformer);
    if (!def)
        return true;
    if (!WriteNodeHeader(out, node, def->header))
        return false;
    const MFnDependencyNode deformer(node);
    const FedShapes fed = FindFedShapes(deformer);
    WriteDeformerBase(out, deformer, fed);
    WriteAffectsLists(out, fed);
    return WriteNewNodeData(out, node) && WriteNodeFooter(out, node);
}

bool ExportCustomNodes(ExportStream& out)
{
    // Stops at the first chunk that fails to write. Collected nodes of another category come back
    // as true and are passed over.
    return std::ranges::all_of(GetExportContext()->CollectCustomNodes(),
                               [&](const MObject& node) { return WriteCustomNode(out, node, NodeBase::kShader); });
}

} // namespace ZVK
