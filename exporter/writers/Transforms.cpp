#include "writers/Transforms.h"

#include "scene/CustomNodeTypes.h"
#include "scene/ExportContext.h"
#include "scene/ExportOptions.h"
#include "support/PlugValues.h"
#include "writers/NodeChunk.h"
#include "writers/TransformBody.h"

#include <maya/MFnDependencyNode.h>

#include <algorithm>

namespace ZVK
{
namespace
{

struct TransformWriter
{
    MFn::Type kind = MFn::kInvalid; ///< exactly this, not those derived from it
    bool (*write)(ExportStream& out, const MObject& node, const ExportContext& context) = nullptr;
    bool ExportSettings::*option = nullptr; ///< while it is off, the nodes are plain bones
};

const std::vector<TransformWriter> kTransformWriters = {};

bool WriteBareTransform(ExportStream& out, const MObject& node, const ExportContext& context, std::string_view keyword)
{
    return WriteNodeHeader(out, node, keyword) && WriteTransformBody(out, node, context) && WriteNodeFooter(out, node);
}

bool WriteJoint(ExportStream& out, const MObject& node, const ExportContext& context)
{
    bool compensates = true;
    if (!WriteNodeHeader(out, node, "JOINT") || !WriteTransformBody(out, node, context) ||
        !ReadPlug(MFnDependencyNode(node), "segmentScaleCompensate", compensates))
        return false;
    if (GetExportOptions().version > 3)
        WriteLine(out, "segment_scale_compensate", compensates);
    return WriteNodeFooter(out, node);
}

bool ExportTransform(ExportStream& out, const MObject& node, const ExportContext& context)
{
    const auto row = std::ranges::find(kTransformWriters, node.apiType(), &TransformWriter::kind);
    if (row != kTransformWriters.end())
        return GetExportOptions().*row->option ? row->write(out, node, context) : WriteBone(out, node, context);
    if (const NewNodeDef* def = FindNewNodeDef(node, NodeBase::kTransform))
        return WriteBareTransform(out, node, context, def->header);
    return WriteBone(out, node, context);
}

} // namespace

bool ExportTransforms(ExportStream& out, const ExportContext& context)
{
    return std::ranges::all_of(context.CollectTransforms(),
                               [&](const MObject& node) { return ExportTransform(out, node, context); });
}

bool WriteBone(ExportStream& out, const MObject& node, const ExportContext& context)
{
    return node.hasFn(MFn::kJoint) ? WriteJoint(out, node, context) : WriteBareTransform(out, node, context, "BONE");
}

} // namespace ZVK
