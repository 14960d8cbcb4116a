/*
 * Writes display layers, render layers and object sets as chunks that list the ids of their
 * members. Each exporter walks the scene's nodes of one kind and stops at the first that fails.
 * Members are found through the connections of the collection and filtered before anything is
 * written. A collection left without members gets no chunk, which counts as success.
 */
#include "writers/Collections.h"

#include "output/LineWriters.h"
#include "scene/ExportContext.h"
#include "support/Graph.h"
#include "support/Messages.h"
#include "writers/NodeChunk.h"

#include <ZVK/nodes/collection/ObjectSet.h>

#include <maya/MFnDependencyNode.h>
#include <maya/MPlugArray.h>

#include <algorithm>

namespace ZVK
{
namespace
{

/// A member that is connected twice is listed twice. A node with an id but no chunk, such as a tweak, is left out.
std::vector<u32> MemberIds(const MObject& collection, Side side, MStatus* status = nullptr)
{
    // Layers look for members on their destination side and sets on their source side, because
    // members connect into a set but are fed by a layer.
    std::vector<u32> ids = ExportedIds(ConnectedNodes(collection, side, status));
    // Filtering comes before the count is written, so num_items agrees with the ids that follow.
    std::erase_if(ids, [](u32 id) { return !GetExportContext()->HoldsChunk(id); });
    return ids;
}

bool OpenCollection(ExportStream& out, const MObject& node, std::string_view keyword, const std::vector<u32>& ids)
{
    // On success the chunk is left open, so the caller can add lines of its own, as an object set
    // does, and must write the footer.
    if (!WriteNodeHeader(out, node, keyword))
        return false;
    WriteLine(out, "num_items", ids.size());
    for (const u32 id : ids)
        WriteIntItem(out, static_cast<i32>(id));
    return true;
}

bool WriteLayer(ExportStream& out, const MObject& layer, std::string_view keyword, const std::vector<u32>& ids)
{
    return ids.empty() || (OpenCollection(out, layer, keyword, ids) && WriteNodeFooter(out, layer));
}

bool WriteDisplayLayer(ExportStream& out, const MObject& layer)
{
    // The default layer passes as done, without a chunk.
    return NodeName(layer) == "defaultLayer" ||
           WriteLayer(out, layer, "DISPLAY_LAYER", MemberIds(layer, Side::kDestination));
}

bool WriteRenderLayer(ExportStream& out, const MObject& layer)
{
    MStatus status;
    const MFnDependencyNode layerFn(layer, &status);
    if (!Check(status))
        return false;
    const std::string name = ToString(layerFn.name());
    if (name == "defaultRenderLayer" || name == "globalRender")
        return true;
    // A layer whose connections cannot be listed is passed over with a warning and the export goes
    // on, whereas a failure while collecting its members below stops it.
    if (MPlugArray plugs; !layerFn.getConnections(plugs))
    {
        ShowWarning("Unable to get any connections to " + name + '\n');
        return true;
    }
    const std::vector<u32> ids = MemberIds(layer, Side::kDestination, &status);
    return Check(status) && WriteLayer(out, layer, "RENDER_LAYER", ids);
}

bool WriteObjectSet(ExportStream& out, const MObject& set)
{
    // A set with id 0 is treated like an empty one, and its members are not looked up.
    const std::vector<u32> ids = IdForNode(set) != 0 ? MemberIds(set, Side::kSource) : std::vector<u32>();
    if (ids.empty())
        return true;
    if (!OpenCollection(out, set, "OBJECT_SET", ids))
        return false;
    MString annotation;
    FindPlug(set, "annotation").getValue(annotation);
    WriteLine(out, "annotation", QuoteAnnotation(ToString(annotation)));
    return WriteNodeFooter(out, set);
}

bool WriteEach(ExportStream& out, MFn::Type kind, bool (*write)(ExportStream&, const MObject&))
{
    MStatus status;
    const std::vector<MObject> nodes = SceneNodes(kind, &status);
    return Check(status) && std::ranges::all_of(nodes, [&](const MObject& node) { return write(out, node); });
}

} // namespace

bool ExportDisplayLayers(ExportStream& out)
{
    return std::ranges::all_of(SceneNodes(MFn::kDisplayLayer),
                               [&](const MObject& layer) { return WriteDisplayLayer(out, layer); });
}

bool ExportRenderLayers(ExportStream& out)
{
    return WriteEach(out, MFn::kRenderLayer, WriteRenderLayer);
}

bool ExportObjectSets(ExportStream& out)
{
    return WriteEach(out, MFn::kSet, WriteObjectSet);
}

} // namespace ZVK
