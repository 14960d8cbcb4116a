/*
 * Writes one chunk for each transform that the context collects, and stops at the first that
 * fails. ExportTransform picks the chunk: a table row for the node's exact API type comes first,
 * then a custom node definition, then the joint or bone chunk. A row's own writer runs only while
 * its export option is on; otherwise the node is written as a bone or joint. Bare transforms and
 * joints share one sequence of header, transform body and footer, which a joint extends by a line
 * of its own.
 */
#include "writers/Transforms.h"

#include "scene/CustomNodeTypes.h"
#include "scene/ExportContext.h"
#include "scene/ExportOptions.h"
#include "scene/TransformPose.h"
#include "writers/Constraints.h"
#include "writers/Dynamics.h"
#include "writers/NodeChunk.h"
#include "writers/TransformBody.h"

#include <algorithm>

namespace ZVK
{
namespace
{

// ExportTransform uses both pointers of a matching row without a null test, so a new row has to
// fill all three fields.
struct TransformWriter
{
    MFn::Type kind = MFn::kInvalid; ///< exactly this, not those derived from it
    bool (*write)(ExportStream& out, const MObject& node, const ExportContext& context) = nullptr;
    bool ExportSettings::*option = nullptr; ///< while it is off, the nodes are plain bones
};

bool WriteBareTransform(ExportStream& out, const MObject& node, const ExportContext& context, std::string_view keyword)
{
    // The && chain keeps the order and stops at the first failure, so no footer follows a header
    // or body that failed.
    return WriteNodeHeader(out, node, keyword) && WriteTransformBody(out, node, context) && WriteNodeFooter(out, node);
}

bool WriteTexturePlacement3D(ExportStream& out, const MObject& node, const ExportContext& context)
{
    return WriteBareTransform(out, node, context, "TEXTURE_PLACEMENT_3D");
}

/// Look-at and pole vector constraints have no row: files hold them as bones.
constexpr TransformWriter kTransformWriters[] = {
    {MFn::kAimConstraint, ExportConstraint, &ExportSettings::constraints},
    {MFn::kGeometryConstraint, ExportConstraint, &ExportSettings::constraints},
    {MFn::kNormalConstraint, ExportConstraint, &ExportSettings::constraints},
    {MFn::kOrientConstraint, ExportConstraint, &ExportSettings::constraints},
    {MFn::kPointConstraint, ExportConstraint, &ExportSettings::constraints},
    {MFn::kParentConstraint, ExportConstraint, &ExportSettings::constraints},
    {MFn::kScaleConstraint, ExportConstraint, &ExportSettings::constraints},
    {MFn::kTangentConstraint, ExportConstraint, &ExportSettings::constraints},
    {MFn::kEmitter, ExportEmitter, &ExportSettings::particles},
    {MFn::kAir, ExportAirField, &ExportSettings::particles},
    {MFn::kDrag, ExportDragField, &ExportSettings::particles},
    {MFn::kGravity, ExportGravityField, &ExportSettings::particles},
    {MFn::kNewton, ExportNewtonField, &ExportSettings::particles},
    {MFn::kRadial, ExportRadialField, &ExportSettings::particles},
    {MFn::kTurbulence, ExportTurbulenceField, &ExportSettings::particles},
    {MFn::kUniform, ExportUniformField, &ExportSettings::particles},
    {MFn::kVortex, ExportVortexField, &ExportSettings::particles},
    {MFn::kVolumeAxis, ExportVolumeAxisField, &ExportSettings::particles},
    {MFn::kPlace3dTexture, WriteTexturePlacement3D, &ExportSettings::textures},
};

bool WriteJoint(ExportStream& out, const MObject& node, const ExportContext& context)
{
    TransformPose pose;
    if (!WriteNodeHeader(out, node, "JOINT") || !WriteTransformBody(out, node, context, &pose))
        return false;
    // WriteTransformBody has filled the pose by now, so this line can't move ahead of it. Files of
    // version 3 and below get the chunk without it.
    if (GetExportOptions().version > 3)
        WriteLine(out, "segment_scale_compensate", pose.compensates);
    return WriteNodeFooter(out, node);
}

bool ExportTransform(ExportStream& out, const MObject& node, const ExportContext& context)
{
    // The match is on equality, so a type derived from a listed one finds no row and goes on to
    // the tests below.
    const TransformWriter* row = std::ranges::find(kTransformWriters, node.apiType(), &TransformWriter::kind);
    if (row != std::end(kTransformWriters))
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
    // Unlike the table's equality test, hasFn also holds for types derived from a joint.
    return node.hasFn(MFn::kJoint) ? WriteJoint(out, node, context) : WriteBareTransform(out, node, context, "BONE");
}

} // namespace ZVK
