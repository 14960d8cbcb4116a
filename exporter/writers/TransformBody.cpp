#include "writers/TransformBody.h"

#include "scene/ExportContext.h"
#include "scene/ExportOptions.h"
#include "scene/TransformPose.h"
#include "scene/WorldScale.h"
#include "support/Graph.h"
#include "support/Matrices.h"
#include "support/Messages.h"
#include "support/PlugValues.h"
#include "writers/Instances.h"

#include <maya/MBoundingBox.h>
#include <maya/MFnTransform.h>
#include <maya/MPoint.h>
#include <maya/MTransformationMatrix.h>

#include <algorithm>

namespace ZVK
{
namespace
{

struct LimitLine
{
    const char* key = "";
    MFnTransform::LimitType minimum = {};
    MFnTransform::LimitType maximum = {};
};

constexpr LimitLine kLimitLines[] = {
    {"translate_limit_x", MFnTransform::kTranslateMinX, MFnTransform::kTranslateMaxX},
    {"translate_limit_y", MFnTransform::kTranslateMinY, MFnTransform::kTranslateMaxY},
    {"translate_limit_z", MFnTransform::kTranslateMinZ, MFnTransform::kTranslateMaxZ},
    {"rotate_limit_x", MFnTransform::kRotateMinX, MFnTransform::kRotateMaxX},
    {"rotate_limit_y", MFnTransform::kRotateMinY, MFnTransform::kRotateMaxY},
    {"rotate_limit_z", MFnTransform::kRotateMinZ, MFnTransform::kRotateMaxZ},
    {"scale_limit_x", MFnTransform::kScaleMinX, MFnTransform::kScaleMaxX},
    {"scale_limit_y", MFnTransform::kScaleMinY, MFnTransform::kScaleMaxY},
    {"scale_limit_z", MFnTransform::kScaleMinZ, MFnTransform::kScaleMaxZ},
};

constexpr std::pair<MTransformationMatrix::RotationOrder, const char*> kRotationOrders[] = {
    {MTransformationMatrix::kXYZ, "xyz"}, {MTransformationMatrix::kYZX, "yzx"}, {MTransformationMatrix::kZXY, "zxy"},
    {MTransformationMatrix::kXZY, "xzy"}, {MTransformationMatrix::kYXZ, "yxz"}, {MTransformationMatrix::kZYX, "zyx"},
};

/// The first `count` components of a vector, a quaternion or a matrix row, and a line end.
template <class Components>
void WriteFloats(ExportStream& out, const Components& components, unsigned count)
{
    for (unsigned i = 0; i < count; ++i)
        out << static_cast<float>(components[i]) << (i + 1 < count ? ' ' : '\n');
}

/// The lines of the pose have a tab after their key.
template <class Components>
void WritePoseLine(ExportStream& out, std::string_view key, const Components& components)
{
    WriteIndent(out);
    WriteFloats(out << key << '\t', components, std::is_same_v<Components, MQuaternion> ? 4 : 3);
}

/// The scene's box of a transform, in the space that Maya places it in, taken to the one that the file does as the
/// offsets are. It holds the shapes below the transform as the file places them wherever their points and the
/// transforms below take no more than a scale along the axes.
MBoundingBox ScaledBounds(const MBoundingBox& bounds, const TransformPose& pose)
{
    MBoundingBox box = bounds;
    box.transformUsing(pose.boundsPlacement ? *pose.boundsPlacement : Scaling(pose.offsetScale));
    return box;
}

/// Whether the file places the transform within the space of its box otherwise than Maya does, as where it cannot hold
/// the transform's matrix: Maya's box, taken by the scene's matrix, is then not the file's. Only without
/// "-remove_scale", whose placements differ from the scene's by the scale that `ScaledBounds` takes out, and where
/// `boundsPlacement` does not carry the box already.
bool PlacesApartFromTheScene(const TransformPose& pose, const TransformPose* parent, bool inherits)
{
    const ExportOptions& options = GetExportOptions();
    if (options.removeScale || pose.boundsPlacement)
        return false;
    MMatrix scene = *pose.world;
    MMatrix file = *pose.placed;
    if (parent && inherits)
    {
        if (IsSingular(*parent->world) || IsSingular(*parent->placed))
            return false;
        scene *= parent->world->inverse();
    }
    if (parent && IsPlacedInParent(inherits))
        file *= parent->placed->inverse();
    constexpr double kRounding = 1e-9;
    for (unsigned row = 0; row < 4; ++row)
    {
        const double factor = row == 3 ? options.scalingFactor : 1.0;
        const MVector wanted(scene[row][0] * factor, scene[row][1] * factor, scene[row][2] * factor);
        const MVector got(file[row][0], file[row][1], file[row][2]);
        if ((got - wanted).length() > kRounding * (1 + wanted.length()))
            return true;
    }
    return false;
}

bool KnownPlacedBounds(const MFnTransform& transform, const TransformPose& pose, const TransformPose* parent,
                       FramePoses& poses, std::optional<MBoundingBox>& placed);

/// Below a transform whose shapes' points are carried, or whose children are, by more than a scale along the axes, the
/// box of its shapes as the file places them, in the space that it places the transform in: each shape's box carried
/// as its points are, and each child's box placed by the transform's matrix in the file, as Maya composes the box of
/// the scene. Nothing where `ScaledBounds` holds them. False after a failure, which is shown.
bool PlacedBounds(const MFnTransform& transform, const TransformPose& pose, const TransformPose* parent,
                  FramePoses& poses, std::optional<MBoundingBox>& placed)
{
    MBoundingBox within;
    bool isCarried = false;
    for (unsigned i = 0; i < transform.childCount(); ++i)
    {
        MStatus status;
        const MObject child = transform.child(i, &status);
        const MFnDagNode childNode(child, &status);
        if (!Check(status))
            return false;
        if (childNode.isIntermediateObject())
            continue;
        const MBoundingBox bounds = childNode.boundingBox(&status);
        if (!Check(status))
            return false;
        if (child.hasFn(MFn::kTransform))
        {
            const TransformPose* childPose = poses.PlacedPoseOf(child);
            std::optional<MBoundingBox> childBox;
            if (!childPose || !KnownPlacedBounds(MFnTransform(child), *childPose, &pose, poses, childBox))
                return false;
            // Maya takes the box of a child that does not inherit as though it stood within its parent, and so does a
            // reader; but the child's box in the file is in the world, where no scale that the parent loses reaches.
            const bool isPlacedHere = IsPlacedInParent(InheritsTransform(MFnTransform(child)));
            isCarried = isCarried || childBox || childPose->boundsPlacement ||
                        (!isPlacedHere && GetExportOptions().removeScale);
            within.expand(childBox ? *childBox : ScaledBounds(bounds, *childPose));
        }
        else
        {
            // An instance's points are placed as its path below this transform places them, which need not be its
            // first.
            MDagPath shapePath = PathOf(transform.object());
            if (!Check(shapePath.push(child)))
                return false;
            const PointCarrier carrier = GetPointCarrier(shapePath);
            isCarried = isCarried || carrier.isPlacement;
            MBoundingBox box = bounds;
            box.transformUsing(carrier.matrix);
            within.expand(box);
        }
    }
    placed.reset();
    const bool inherits = InheritsTransform(transform);
    if (!isCarried && !PlacesApartFromTheScene(pose, parent, inherits))
        return true;
    MMatrix local = *pose.placed;
    if (parent && IsPlacedInParent(inherits))
    {
        if (IsSingular(*parent->placed))
            return true;
        local *= parent->placed->inverse();
    }
    within.transformUsing(local);
    placed = within;
    return true;
}

/// `PlacedBounds`, worked out once a moment for each transform: the box of every transform above takes it in.
bool KnownPlacedBounds(const MFnTransform& transform, const TransformPose& pose, const TransformPose* parent,
                       FramePoses& poses, std::optional<MBoundingBox>& placed)
{
    if (const std::optional<MBoundingBox>* known = poses.FindPlacedBounds(transform.object()))
    {
        placed = *known;
        return true;
    }
    if (!PlacedBounds(transform, pose, parent, poses, placed))
        return false;
    poses.NotePlacedBounds(transform.object(), placed);
    return true;
}

bool WritePose(ExportStream& out, const MFnTransform& transform, const TransformPose& pose, const TransformPose* parent,
               FramePoses& poses)
{
    MStatus status;
    const MBoundingBox bounds = transform.boundingBox(&status);
    int visible = 0;
    if (!Check(status) || !ReadPlug(transform, "visibility", visible))
        return false;
    std::optional<MBoundingBox> placed;
    if (!KnownPlacedBounds(transform, pose, parent, poses, placed))
        return false;

    WriteIndent(out);
    out << "visible\t" << visible << '\n';
    WritePoseLine(out, "scale_pivot", pose.scalePivot);
    WritePoseLine(out, "rotate_pivot", pose.rotatePivot);
    // The box is in the space that the file places the transform in, as the offsets are.
    if (placed || pose.boundsPlacement)
    {
        const MBoundingBox box = placed ? *placed : ScaledBounds(bounds, pose);
        WritePoseLine(out, "min_bound", box.min());
        WritePoseLine(out, "max_bound", box.max());
    }
    else
    {
        const auto scaled = [&](const MPoint& corner) {
            return MultiplyByAxis(MVector(corner.x, corner.y, corner.z), pose.offsetScale);
        };
        WritePoseLine(out, "min_bound", scaled(bounds.min()));
        WritePoseLine(out, "max_bound", scaled(bounds.max()));
    }
    WritePoseLine(out, "scale", pose.scale);
    WritePoseLine(out, "translate", pose.translate);
    WritePoseLine(out, "rotation_orient", pose.rotationOrient);
    WritePoseLine(out, "rotation", pose.rotation);
    WritePoseLine(out, "joint_orient", pose.jointOrient);
    WriteMatrixLines(out, "bind_pose_matrix", pose.bindPose);
    return true;
}

void WriteRotationOrder(ExportStream& out, MTransformationMatrix::RotationOrder order)
{
    WriteIndent(out);
    out << "rotation_order ";
    for (const auto& [known, word] : kRotationOrders)
    {
        if (known == order)
            out << word;
    }
    out << '\n';
}

bool WriteLimitValue(ExportStream& out, const MFnTransform& transform, MFnTransform::LimitType limit,
                     const char* unlimited)
{
    MStatus status;
    const bool isLimited = transform.isLimited(limit, &status);
    if (!Check(status))
        return false;
    if (isLimited)
        out << transform.limitValue(limit, &status) << ' ';
    else
        out << unlimited;
    return Check(status);
}

bool WriteTransformLimit(ExportStream& out, const MFnTransform& transform, const LimitLine& line)
{
    WriteIndent(out);
    out << line.key << ' ';
    const bool written =
        WriteLimitValue(out, transform, line.minimum, "-INF ") && WriteLimitValue(out, transform, line.maximum, "+INF");
    out << '\n';
    return written;
}

bool WriteVersion4Lines(ExportStream& out, const MFnTransform& transform, const TransformPose& pose)
{
    MStatus status;
    const MTransformationMatrix::RotationOrder order = transform.rotationOrder(&status);
    bool inherits = true;
    if (!Check(status) || !ReadPlug(transform, "inheritsTransform", inherits))
        return false;

    const auto writeDoubles = [&](const char* key, const MVector& v) { WriteLine(out, key, v.x, v.y, v.z); };
    WriteRotationOrder(out, order);
    WriteLine(out, "inherits_transform", inherits);
    writeDoubles("shearing", pose.shear);
    writeDoubles("rotate_pivot_translate", pose.rotatePivotTranslate);
    writeDoubles("scale_pivot_translate", pose.scalePivotTranslate);
    return std::ranges::all_of(kLimitLines,
                               [&](const LimitLine& line) { return WriteTransformLimit(out, transform, line); });
}

/// What stands directly below a transform and is exported.
struct Children
{
    std::vector<u32> transformIds;
    std::vector<MObject> shapes;
};

bool ReadChildren(const MFnTransform& transform, const ExportContext& context, Children& children)
{
    for (unsigned i = 0; i < transform.childCount(); ++i)
    {
        MStatus status;
        const MObject child = transform.child(i, &status);
        if (!Check(status))
            return false;

        // The handle of a nonlinear deformer is a shape to Maya, and a deformer in the file.
        const u32 id = child.hasFn(MFn::kDeformFunc) ? 0 : context.IdForNode(child);
        if (id != 0 && child.hasFn(MFn::kTransform))
            children.transformIds.push_back(id);
        else if (id != 0)
            children.shapes.push_back(child);
    }
    return true;
}

void WriteChildJoints(ExportStream& out, const std::vector<u32>& ids)
{
    WriteLine(out, "child_joints", ids.size());
    if (ids.empty())
        return;
    const ScopedIndent indent(out);
    WriteIndent(out);
    for (const u32 id : ids)
        out << id << ' ';
    out << '\n';
}

/// The instance of a shape that takes neither materials nor uv sets.
void WritePlainInstance(ExportStream& out, const InstanceChunk& chunk)
{
    WriteLine(out, "INSTANCE", chunk.name, '{');
    {
        const ScopedIndent indent(out);
        WriteLine(out, "object_id", chunk.id);
        if (GetExportOptions().version > 3)
            WriteLine(out, "num_uv_sets", 0);
    }
    WriteLine(out, '}');
}

bool WriteInstanceList(ExportStream& out, const MObject& transform, const std::vector<MObject>& shapes)
{
    const ScopedBlock block(out, "INSTANCE_LIST");
    for (const MObject& shape : shapes)
    {
        if (shape.apiType() == MFn::kMesh)
            ExportMeshInstances(out, FullPathName(transform), PartialPathName(shape));
        else if (shape.apiType() == MFn::kNurbsSurface)
            ExportNurbsInstances(out, FullPathName(transform), PartialPathName(shape));
        else
            WritePlainInstance(out, FindInstanceChunk(shape, transform));
    }
    return true;
}

} // namespace

bool WriteTransformBody(ExportStream& out, const MObject& node, const ExportContext& context, TransformPose* written)
{
    MStatus status;
    const MFnTransform transform(node, &status);
    const OrientationRecord* record = context.FindOrientationRecord(node);
    if (!Check(status) || (record && !BakeJointOrient(*record)))
        return false;

    FramePoses outside;
    FramePoses& poses = CurrentPoses(outside);
    const TransformPose* parent = nullptr;
    if (!poses.ParentPoseOf(node, parent))
        return false;
    const std::optional<TransformPose> chunk = ReadChunkPose(transform, parent);
    if (!chunk)
        return false;
    // The children's chunks are placed within it, and the samples keep what it holds. Its bounds need its matrices.
    poses.NoteChunkPose(node, *chunk);
    const TransformPose* pose = poses.PlacedPoseOf(node);
    if (!pose || !WritePose(out, transform, *pose, parent, poses))
        return false;
    if (written)
        *written = *pose;
    if (GetExportOptions().version > 3 && !WriteVersion4Lines(out, transform, *pose))
        return false;
    WriteLine(out, "parent", context.IdForNode(transform.parent(0)));

    Children children;
    if (!ReadChildren(transform, context, children))
        return false;
    WriteChildJoints(out, children.transformIds);
    return WriteInstanceList(out, node, children.shapes);
}

void WriteMatrixLines(ExportStream& out, std::string_view key, const MMatrix& matrix)
{
    WriteLine(out, key);
    for (unsigned row = 0; row < 4; ++row)
        WriteFloats(out << "\t\t", matrix[row], 4);
}

} // namespace ZVK
