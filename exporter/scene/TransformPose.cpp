#include "scene/TransformPose.h"

#include "scene/ExportContext.h"
#include "scene/ExportOptions.h"
#include "support/Graph.h"
#include "support/Matrices.h"
#include "support/Messages.h"
#include "support/PlugValues.h"

#include <maya/MAnimControl.h>
#include <maya/MDagPath.h>
#include <maya/MFnIkJoint.h>
#include <maya/MPoint.h>
#include <maya/MTransformationMatrix.h>

namespace ZVK
{
namespace
{

/// One of a transform's translations or pivots.
template <class Getter>
bool ReadOffset(const MFnTransform& transform, Getter getter, MVector& offset)
{
    MStatus status;
    const auto value = (transform.*getter)(MSpace::kTransform, &status);
    offset = MVector(value.x, value.y, value.z);
    return Check(status);
}

bool ReadRotations(const MFnTransform& transform, TransformPose& pose)
{
    MStatus status;
    if (transform.object().hasFn(MFn::kJoint))
    {
        const MFnIkJoint joint(transform.object(), &status);
        if (!Check(status) || !Check(joint.getOrientation(pose.jointOrient)))
            return false;
    }
    pose.rotationOrient = transform.rotateOrientation(MSpace::kPreTransform, &status);
    return Check(status) && Check(transform.getRotation(pose.rotation, MSpace::kTransform));
}

/// The transform's own attributes.
bool ReadChannels(const MFnTransform& transform, TransformPose& pose)
{
    MStatus status;
    double scale[3] = {};
    double shear[3] = {};
    pose.bindPose = transform.transformation(&status).asMatrix();
    if (!Check(status) || !Check(transform.getScale(scale)) || !Check(transform.getShear(shear)))
        return false;
    pose.scale = MVector(scale);
    pose.shear = MVector(shear);
    return ReadRotations(transform, pose) && ReadOffset(transform, &MFnTransform::translation, pose.translate);
}

/// What a sample of a transform whose chunk is written reads: the rest stays as the chunk has it.
bool ReadSampledChannels(const MFnTransform& transform, TransformPose& pose)
{
    double scale[3] = {};
    if (!Check(transform.getScale(scale)) || !Check(transform.getRotation(pose.rotation, MSpace::kTransform)))
        return false;
    pose.scale = MVector(scale);
    return ReadOffset(transform, &MFnTransform::translation, pose.translate);
}

bool ReadSceneScale(const MFnTransform& transform, MVector& scale)
{
    double channels[3] = {};
    if (!Check(transform.getScale(channels)))
        return false;
    scale = MVector(channels);
    return true;
}

bool ReadPivots(const MFnTransform& transform, TransformPose& pose)
{
    return ReadOffset(transform, &MFnTransform::scalePivot, pose.scalePivot) &&
           ReadOffset(transform, &MFnTransform::rotatePivot, pose.rotatePivot) &&
           ReadOffset(transform, &MFnTransform::scalePivotTranslation, pose.scalePivotTranslate) &&
           ReadOffset(transform, &MFnTransform::rotatePivotTranslation, pose.rotatePivotTranslate);
}

/// The transform's matrix within the one that it is placed in. No matrix within a parent that flattens space gives
/// the transform's world, and its own matrix, which Maya places in the parent, is the nearest.
bool ReadPlacedMatrix(const MFnTransform& transform, const MMatrix& world, const MMatrix& parentWorld,
                      bool placedInParent, MMatrix& matrix)
{
    if (!placedInParent || !IsSingular(parentWorld))
    {
        matrix = MatrixBelow(world, parentWorld, placedInParent);
        return true;
    }
    MStatus status;
    matrix = transform.transformation(&status).asMatrix();
    return Check(status);
}

void Decompose(const MMatrix& matrix, TransformPose& pose)
{
    FactorMatrix(matrix, pose.scale, pose.shear, pose.rotation);
    pose.translate = TranslationFromMatrix(matrix);
    pose.bindPose = matrix;
}

void ScaleOffsets(TransformPose& pose, const MVector& factors)
{
    for (MVector* offset :
         {&pose.translate, &pose.scalePivot, &pose.rotatePivot, &pose.scalePivotTranslate, &pose.rotatePivotTranslate})
        *offset = MultiplyByAxis(*offset, factors);
    pose.offsetScale = factors;
}

/// The factors make up, in every offset, for the scale that the ancestors lose. A mirror keeps its sign.
void RemoveScale(TransformPose& pose, const MVector& factors, bool fromMatrix)
{
    ScaleOffsets(pose, factors);
    pose.bindPose = NormaliseRows(pose.bindPose, fromMatrix ? ScaleFromMatrix(pose.bindPose) : Absolute(pose.scale));
    for (unsigned axis = 0; axis < 3; ++axis)
        pose.bindPose[3][axis] *= factors[axis];
    pose.scale = SignOf(pose.scale);
}

/// The scale of a joint's parent in the file that a reader undoes: it passes over an axis of 0.
MVector UndoneScale(const MVector& parentScale)
{
    const auto undone = [](double scale) { return static_cast<float>(scale) != 0 ? scale : 1.0; };
    return {undone(parentScale.x), undone(parentScale.y), undone(parentScale.z)};
}

/// Whether a reader undoes the scale of the joint's parent: always in version 3, which cannot say.
bool ReaderUndoesParentScale(const TransformPose& joint, const TransformPose* parent)
{
    return parent && (GetExportOptions().version <= 3 || joint.compensates);
}

/// Of a scale that mirrors two of its axes: the half turn about the third that gives those signs, as a scale of -1 on
/// the two, which it takes out. What is left mirrors no axis or all three. Nothing for any other scale.
std::optional<MVector> TakeOutHalfTurn(MVector& scale)
{
    const MVector sign = SignOf(scale);
    const double mirror = sign.x * sign.y * sign.z;
    const MVector turn = sign * mirror;
    if (turn == MVector(1, 1, 1))
        return std::nullopt;
    scale = MultiplyByAxis(scale, turn);
    return turn;
}

/// Maya undoes only the scale that the parent feeds to the joint, and a pose taken from a matrix has it undone
/// already. Where the reader would undo a scale that Maya does not, the file says so. Version 3 cannot: there the joint
/// takes what the reader undoes in excess into its own scale, which gives Maya's pose where the two commute. Where the
/// two differ in the signs of two axes, as a mirror taken from a matrix does against its channels, that part of the
/// excess is a half turn, which goes exactly into the rotation, before the joint orient that the reader keeps.
bool MatchCompensation(const PoseSources& sources, const TransformPose* parent, bool fromMatrix,
                       const TransformPose* chunk, TransformPose& pose)
{
    const ExportOptions& options = GetExportOptions();
    // A sample keeps its chunk's word on compensation; only the scale that version 3 gives in its place moves.
    if (chunk && (options.version > 3 || !parent))
        return true;
    bool compensates = true;
    if (!Check(sources.segmentScaleCompensate.getValue(compensates)))
        return false;
    const bool undoneByMaya = compensates && !fromMatrix && sources.inverseScaleFromParent;
    const bool parentScaled = parent && (!options.removeScale || parent->scale != MVector(1, 1, 1));
    pose.compensates = compensates && (undoneByMaya || !parentScaled);
    if (options.version > 3 || !parent)
        return true;

    // Without its scale, a transform keeps the sign of what Maya undoes.
    MVector undoneInScene(1, 1, 1);
    if (undoneByMaya)
        undoneInScene = options.removeScale ? SignOf(parent->sceneScale) : parent->sceneScale;
    const MVector undoneByReader = UndoneScale(parent->scale);
    MVector excess;
    for (unsigned axis = 0; axis < 3; ++axis)
        excess[axis] = undoneByReader[axis] / UndoneScale(undoneInScene)[axis];
    // A pose from a matrix has all of its turn in one rotation, which can follow an excess that differs by axis where
    // that needs no shear, as a mirror's does. One that does not differ goes with any rotation.
    const bool isUniform = excess.x == excess.y && excess.y == excess.z;
    if (fromMatrix && !isUniform)
    {
        FactorMatrix(Scaling(pose.scale) * pose.rotation.asMatrix() * Scaling(excess), pose.scale, pose.shear,
                     pose.rotation);
        return true;
    }
    if (const std::optional<MVector> turn = TakeOutHalfTurn(excess))
    {
        const MMatrix orient = (chunk ? chunk->jointOrient : pose.jointOrient).asMatrix();
        pose.rotation = RotationFromMatrix(pose.rotation.asMatrix() * orient * Scaling(*turn) * orient.inverse());
    }
    pose.scale = MultiplyByAxis(pose.scale, excess);
    return true;
}

} // namespace

MMatrix ComposeLocal(const TransformPose& pose, bool isJoint, const TransformPose* parent)
{
    const MMatrix turn = pose.rotationOrient.asMatrix() * pose.rotation.asMatrix();
    if (isJoint)
    {
        MMatrix matrix = Scaling(pose.scale) * turn * pose.jointOrient.asMatrix();
        if (ReaderUndoesParentScale(pose, parent))
        {
            const MVector undone = UndoneScale(parent->scale);
            matrix *= Scaling({1 / undone.x, 1 / undone.y, 1 / undone.z});
        }
        return matrix * Translation(pose.translate);
    }
    const bool isOlder = GetExportOptions().version <= 3;
    const MVector& scalePivot = pose.scalePivot;
    const MVector& rotatePivot = pose.rotatePivot;
    return Translation(-scalePivot) * Scaling(pose.scale) * Shearing(isOlder ? MVector() : pose.shear) *
           Translation(scalePivot + (isOlder ? MVector() : pose.scalePivotTranslate) - rotatePivot) * turn *
           Translation(rotatePivot + (isOlder ? MVector() : pose.rotatePivotTranslate) + pose.translate);
}

namespace
{

/// Whether a point lies where it should, but for rounding.
bool Lands(const MVector& point, const MVector& wanted)
{
    constexpr double kRounding = 1e-9;
    return (point - wanted).length() <= kRounding * (1 + wanted.length());
}

/// Where the channels leave the origin elsewhere than the scene has it (the file has lost a scale, a pivot's offset
/// or a pivot translation), the translation is the one that puts it back. The bind pose follows.
void PlaceOrigin(TransformPose& pose, const MMatrix& world, bool isJoint, const TransformPose* parent,
                 const MMatrix& placedWithin)
{
    const MVector wanted = TranslationFromMatrix(world) * GetExportOptions().scalingFactor;
    MMatrix local = ComposeLocal(pose, isJoint, parent);
    pose.placed = local * placedWithin;
    if (!Lands(TranslationFromMatrix(*pose.placed), wanted))
    {
        const MVector offset = TranslationFromMatrix(local) - pose.translate;
        const MPoint origin = MPoint(wanted) * placedWithin.inverse();
        pose.translate = MVector(origin.x, origin.y, origin.z) - offset;
        local = ComposeLocal(pose, isJoint, parent);
        pose.bindPose = local;
        pose.placed = local * placedWithin;
    }
}

/// A sample changes the translation, rotation and scale alone: the reader keeps the rest of the chunk.
void KeepFixedParts(const TransformPose& chunk, TransformPose& pose)
{
    pose.scalePivot = chunk.scalePivot;
    pose.rotatePivot = chunk.rotatePivot;
    pose.scalePivotTranslate = chunk.scalePivotTranslate;
    pose.rotatePivotTranslate = chunk.rotatePivotTranslate;
    pose.rotationOrient = chunk.rotationOrient;
    pose.jointOrient = chunk.jointOrient;
    pose.shear = chunk.shear;
    pose.compensates = chunk.compensates;
}

/// What takes the space that Maya places a transform in to the space that the file places it in, its parent's: the
/// points of the transform's shapes land where the scene has them, which carries them so. Nothing where `offsetScale`
/// does that, and nothing within a parent that flattens space. One that does not inherit stands in the world in Maya.
std::optional<MMatrix> PlaceBounds(const TransformPose& pose, bool inherits, const MMatrix& parentWorld,
                                   const TransformPose& parent)
{
    if (IsSingular(*parent.placed))
        return std::nullopt;
    const MMatrix& sceneSpace = inherits ? parentWorld : MMatrix::identity;
    const MMatrix placement =
        sceneSpace * Scaling(MVector(1, 1, 1) * GetExportOptions().scalingFactor) * parent.placed->inverse();
    if (inherits && ScalesAlongAxes(placement, pose.offsetScale))
        return std::nullopt;
    return placement;
}

} // namespace

bool InheritsTransform(const MFnTransform& transform)
{
    return InheritsTransform(transform.findPlug("inheritsTransform"));
}

bool InheritsTransform(const MPlug& inheritsTransform)
{
    bool inherits = true;
    return !inheritsTransform.getValue(inherits) || inherits;
}

bool IsPlacedInParent(bool inheritsTransform)
{
    return inheritsTransform || GetExportOptions().version <= 3;
}

bool IsTakenFromMatrices(bool inheritsTransform)
{
    return GetExportOptions().compact || (!inheritsTransform && IsPlacedInParent(inheritsTransform));
}

namespace
{

/// Whether the channels put the origin where the scene has it with no need to ask: in the world, no pivot moves it.
bool LandsByItself(const TransformPose& pose, bool isPlacedInWorld)
{
    const MVector none;
    return isPlacedInWorld && pose.scalePivot == none && pose.rotatePivot == none && pose.scalePivotTranslate == none &&
           pose.rotatePivotTranslate == none;
}

/// Both poses at the current time, along the transform's path. A sample reads what moves and keeps the rest of its
/// chunk. The parent's pose holds its world and placed matrices, so no path above is asked again; where the channels
/// land by themselves, the transform's own are left to `FramePoses` to complete for those who ask.
std::optional<TransformPose> ReadPose(const MFnTransform& transform, const PoseSources& sources,
                                      const TransformPose* chunk, const TransformPose* parent)
{
    const MMatrix& parentWorld = parent ? *parent->world : MMatrix::identity;
    const MDagPath& path = sources.path;

    const ExportOptions& options = GetExportOptions();
    const bool inherits = InheritsTransform(sources.inheritsTransform);
    const bool placedInParent = IsPlacedInParent(inherits);
    const bool fromMatrix = IsTakenFromMatrices(inherits);
    const bool isJoint = transform.object().hasFn(MFn::kJoint);
    TransformPose pose;
    MMatrix matrix;
    if (fromMatrix)
    {
        pose.world = path.inclusiveMatrix();
        if (!ReadPlacedMatrix(transform, *pose.world, parentWorld, placedInParent, matrix))
            return std::nullopt;
        // Without scale, the parent that the file places it in has none of the scale that it does not follow.
        if (options.removeScale && !inherits && placedInParent && parent)
            matrix = *pose.world * parent->placed->inverse();
        Decompose(matrix, pose);
        // A joint that undoes its parent's non-uniform scale after its own turn holds a shear within the parent, which
        // no joint holds; within the parent as the file places it, without that scale, it needs none.
        constexpr double kShearRounding = 1e-9;
        if (options.removeScale && isJoint && placedInParent && parent && pose.shear.length() > kShearRounding)
            Decompose(*pose.world * parent->placed->inverse(), pose);
    }
    else if (chunk ? !ReadSampledChannels(transform, pose)
                   : !ReadChannels(transform, pose) || !ReadPivots(transform, pose))
    {
        return std::nullopt;
    }
    // Maya scales by the channels, whatever a matrix gives.
    pose.sceneScale = pose.scale;
    if (fromMatrix && !ReadSceneScale(transform, pose.sceneScale))
        return std::nullopt;

    // A shear that the file holds is no scale that it loses.
    const MVector factors =
        (options.removeScale ? ScaleWithoutShear(WorldAbove(parentWorld, placedInParent)) : MVector(1, 1, 1)) *
        options.scalingFactor;
    if (chunk)
    {
        // The pivots are the chunk's, scaled already, and a sample has no bind pose.
        pose.translate = MultiplyByAxis(pose.translate, factors);
        if (options.removeScale)
            pose.scale = SignOf(pose.scale);
    }
    else if (options.removeScale)
    {
        RemoveScale(pose, factors, fromMatrix);
    }
    else
    {
        ScaleOffsets(pose, factors);
        for (unsigned axis = 0; axis < 3; ++axis)
            pose.bindPose[3][axis] *= options.scalingFactor;
    }
    if (isJoint && !MatchCompensation(sources, parent, fromMatrix, chunk, pose))
        return std::nullopt;
    if (chunk)
        KeepFixedParts(*chunk, pose);

    // The placement costs little once the parent's is known, and every child needs it.
    const bool isPlacedInWorld = !placedInParent || !parent;
    if (LandsByItself(pose, isPlacedInWorld))
        return pose;
    if (!pose.world)
        pose.world = path.inclusiveMatrix();
    PlaceOrigin(pose, *pose.world, isJoint, parent, isPlacedInWorld ? MMatrix::identity : *parent->placed);
    if (!chunk && !isPlacedInWorld)
        pose.boundsPlacement = PlaceBounds(pose, inherits, parentWorld, *parent);
    return pose;
}

std::optional<TransformPose> ReadPose(const MFnTransform& transform, const TransformPose* chunk,
                                      const TransformPose* parent)
{
    const std::optional<PoseSources> sources = FindPoseSources(transform);
    return sources ? ReadPose(transform, *sources, chunk, parent) : std::nullopt;
}

} // namespace

std::optional<PoseSources> FindPoseSources(const MFnTransform& transform)
{
    PoseSources sources;
    if (!Check(transform.getPath(sources.path)))
        return std::nullopt;
    sources.inheritsTransform = transform.findPlug("inheritsTransform");
    const std::optional<MPlug> visibility = RequirePlug(transform, "visibility");
    if (!visibility)
        return std::nullopt;
    sources.visibility = *visibility;
    if (transform.object().hasFn(MFn::kJoint))
    {
        const std::optional<MPlug> compensates = RequirePlug(transform, "segmentScaleCompensate");
        if (!compensates)
            return std::nullopt;
        sources.segmentScaleCompensate = *compensates;
        sources.inverseScaleFromParent = FirstSourceNode(transform.object(), "inverseScale") == transform.parent(0);
    }
    return sources;
}

std::optional<TransformPose> ReadChunkPose(const MFnTransform& transform, const TransformPose* parent)
{
    return ReadPose(transform, nullptr, parent);
}

std::optional<TransformPose> ReadSamplePose(const MFnTransform& transform, const TransformPose& chunk,
                                            const TransformPose* parent)
{
    return ReadPose(transform, &chunk, parent);
}

MObject ParentTransform(const MObject& node)
{
    const MObject parent = MFnDagNode(node).parent(0);
    return parent.hasFn(MFn::kTransform) && !parent.hasFn(MFn::kWorld) ? parent : MObject();
}

const TransformPose* FramePoses::PoseOf(const MObject& transform)
{
    return Composed(transform);
}

TransformPose* FramePoses::Composed(const MObject& transform)
{
    if (!(MAnimControl::currentTime() == m_time))
        BeginFrame(m_isSampling);
    if (const auto found = m_poses.find(transform); found != m_poses.end())
        return found->second ? &*found->second : nullptr;

    // The parent's first, which its own parent's precedes: no pose is composed twice in one frame.
    const TransformPose* parent = nullptr;
    if (!ParentPoseOf(transform, parent))
        return Remember(transform, std::nullopt);
    MStatus status;
    const MFnTransform transformFn(transform, &status);
    const PoseSources* sources = Check(status) ? SourcesOf(transformFn) : nullptr;
    if (!sources)
        return Remember(transform, std::nullopt);
    const TransformPose* chunk = m_isSampling ? FindChunkPose(transform) : nullptr;
    return Remember(transform, ReadPose(transformFn, *sources, chunk, parent));
}

const PoseSources* FramePoses::SourcesOf(const MFnTransform& transform)
{
    if (const auto found = m_sources.find(transform.object()); found != m_sources.end())
        return &found->second;
    std::optional<PoseSources> sources = FindPoseSources(transform);
    return sources ? &m_sources.emplace(transform.object(), std::move(*sources)).first->second : nullptr;
}

bool FramePoses::ParentPoseOf(const MObject& transform, const TransformPose*& parent)
{
    const MObject parentObject = ParentTransform(transform);
    parent = parentObject.isNull() ? nullptr : PlacedPoseOf(parentObject);
    return parentObject.isNull() || parent;
}

const TransformPose* FramePoses::PlacedPoseOf(const MObject& transform)
{
    TransformPose* const composed = Composed(transform);
    if (!composed)
        return nullptr;
    // The matrices that a pose whose channels land by themselves did without. Such a pose is placed in the world.
    TransformPose& pose = *composed;
    if (!pose.world || !pose.placed)
    {
        MStatus status;
        const MFnTransform transformFn(transform, &status);
        const PoseSources* sources = Check(status) ? SourcesOf(transformFn) : nullptr;
        const TransformPose* parent = nullptr;
        if (!sources || !ParentPoseOf(transform, parent))
            return nullptr;
        if (!pose.world)
            pose.world = sources->path.inclusiveMatrix();
        // Placed in the world as `PlaceOrigin` places it, to the bit.
        if (!pose.placed)
            pose.placed = ComposeLocal(pose, transform.hasFn(MFn::kJoint), parent) * MMatrix::identity;
    }
    return &pose;
}

void FramePoses::NoteChunkPose(const MObject& transform, const TransformPose& pose)
{
    m_chunks.insert_or_assign(transform, pose);
    if (!m_isSampling)
        Remember(transform, pose);
}

const TransformPose* FramePoses::FindChunkPose(const MObject& transform) const
{
    const auto found = m_chunks.find(transform);
    return found != m_chunks.end() ? &found->second : nullptr;
}

const std::optional<MBoundingBox>* FramePoses::FindPlacedBounds(const MObject& transform) const
{
    const auto found = m_placedBounds.find(transform);
    return found != m_placedBounds.end() ? &found->second : nullptr;
}

void FramePoses::NotePlacedBounds(const MObject& transform, const std::optional<MBoundingBox>& bounds)
{
    m_placedBounds.insert_or_assign(transform, bounds);
}

void FramePoses::BeginFrame(bool isSampling)
{
    m_poses.clear();
    m_placedBounds.clear();
    m_time = MAnimControl::currentTime();
    m_isSampling = isSampling;
}

void FramePoses::ForgetChunks()
{
    m_chunks.clear();
    m_sources.clear();
    BeginFrame(false);
}

TransformPose* FramePoses::Remember(const MObject& transform, const std::optional<TransformPose>& pose)
{
    std::optional<TransformPose>& kept = m_poses.insert_or_assign(transform, pose).first->second;
    return kept ? &*kept : nullptr;
}

bool BakeJointOrient(const OrientationRecord& record)
{
    if (!record.node.hasFn(MFn::kJoint))
        return true;

    MStatus status;
    MFnIkJoint joint(record.node, &status);
    TransformPose pose;
    if (!Check(status) || !ReadRotations(joint, pose))
        return false;
    if (QuaternionsNearlyEqual(record.jointOrient, pose.jointOrient))
        return true;

    return Check(joint.setOrientation(MQuaternion::identity)) &&
           Check(joint.setRotateOrientation(MQuaternion::identity, MSpace::kPreTransform, false)) &&
           Check(joint.setRotation(pose.rotationOrient * pose.rotation * pose.jointOrient, MSpace::kTransform));
}

} // namespace ZVK
