#pragma once

#include "support/Graph.h"

#include <maya/MBoundingBox.h>
#include <maya/MDagPath.h>
#include <maya/MFnTransform.h>
#include <maya/MMatrix.h>
#include <maya/MObject.h>
#include <maya/MPlug.h>
#include <maya/MQuaternion.h>
#include <maya/MTime.h>
#include <maya/MVector.h>

#include <optional>
#include <unordered_map>

namespace ZVK
{

struct OrientationRecord;

/// A transform as its chunk describes it, once "-compact", "-remove_scale" and "-scaling_factor" have had their say.
struct TransformPose
{
    MVector translate;
    MVector scale = {1, 1, 1};
    /// What Maya scales by, before the options have their say.
    MVector sceneScale = {1, 1, 1};
    MQuaternion rotation;
    MQuaternion rotationOrient;
    MQuaternion jointOrient;
    MVector scalePivot;
    MVector rotatePivot;
    MVector scalePivotTranslate;
    MVector rotatePivotTranslate;
    MMatrix bindPose;
    /// The matrix's when the pose is taken from one, else the transform's own.
    MVector shear;
    /// What the offsets were multiplied by, in the parent's space; the bounds take it too.
    MVector offsetScale = {1, 1, 1};
    /// Of a chunk, where the file places the transform in a space that differs from Maya's by more than
    /// `offsetScale`: takes a point of the space that Maya places it in to the one that the file does, as the points
    /// of its shapes are taken. The bounds take it in place of `offsetScale`.
    std::optional<MMatrix> boundsPlacement;
    /// Of a joint, whether the file has it undo the scale of its parent, which a reader of version 3 always does.
    bool compensates = true;
    /// The transform's world matrix as a reader composes it from the file, placed where it does or does not inherit.
    std::optional<MMatrix> placed;
    /// The scene's world matrix of the transform, along its first path.
    std::optional<MMatrix> world;
};

/// A transform that cannot say is taken to inherit, as a new one does.
bool InheritsTransform(const MFnTransform& transform);
bool InheritsTransform(const MPlug& inheritsTransform);

/// Whether the file places a transform within its parent. One that does not inherit is placed in the world, but a
/// reader of version 3, which has no word for that, places every transform within its parent.
bool IsPlacedInParent(bool inheritsTransform);

/// Whether a transform's pose is taken from world matrices, which hold its pivots and orientations, rather than from
/// its channels: with "-compact", and where the file must place within its parent one that does not inherit.
bool IsTakenFromMatrices(bool inheritsTransform);

/// What a transform's pose and its samples are read through, found once an export: a name costs a search, and a
/// connection holds while the export lasts.
struct PoseSources
{
    MDagPath path;
    MPlug inheritsTransform;
    MPlug visibility;
    /// Of a joint; with whether its parent's scale feeds its "inverseScale", which is what Maya undoes.
    MPlug segmentScaleCompensate;
    bool inverseScaleFromParent = false;
};

/// Nothing after a failure, which is shown.
std::optional<PoseSources> FindPoseSources(const MFnTransform& transform);

/// The pose that a transform's chunk gives it at the current time, placed within its parent's as the file places it;
/// `parent` is null for a transform whose parent is not one. With "-remove_scale" the scale keeps its sign, so that a
/// mirror stays a mirror, and the translation is the one that puts the transform's origin where the scene has it,
/// whatever the scale above and about the pivots that the file no longer holds. Nothing after a failure, which is
/// shown. Where the channels land by themselves, the pose does without its world and placed matrices. A parent's pose
/// holds both, as `FramePoses::ParentPoseOf` gives it.
std::optional<TransformPose> ReadChunkPose(const MFnTransform& transform, const TransformPose* parent);

/// A sample at the current time: translation, rotation and scale move, and the rest is the chunk's, which a reader
/// keeps for every frame.
std::optional<TransformPose> ReadSamplePose(const MFnTransform& transform, const TransformPose& chunk,
                                            const TransformPose* parent);

/// The local matrix that a reader composes from the file: the library's, as a test holds it. Version 3 has no shear and
/// no pivot translations. `parent` is null for a transform whose parent is not one.
MMatrix ComposeLocal(const TransformPose& pose, bool isJoint, const TransformPose* parent);

/// The node's first parent when that is a transform, else a null object.
MObject ParentTransform(const MObject& node);

/// The poses of one moment, each composed once and handed to its children, parent before child. Chunks are posed as
/// their writer does; while sampling, a transform whose chunk pose was noted is sampled against it, and any other is
/// posed as a chunk would pose it. A change of time forgets the poses; what else moves the scene calls `BeginFrame`.
class FramePoses
{
public:
    /// Null after a failure, which is shown; asking again gives null without showing it twice.
    const TransformPose* PoseOf(const MObject& transform);
    /// With the world and placed matrices that a child or a shape needs.
    const TransformPose* PlacedPoseOf(const MObject& transform);
    /// As `PlacedPoseOf`. Null for a transform whose parent is not one; false after a failure.
    bool ParentPoseOf(const MObject& transform, const TransformPose*& parent);

    /// They stay while the export lasts, and asking Maya for a path walks up to the world. Null after a failure.
    const PoseSources* SourcesOf(const MFnTransform& transform);

    /// What a body wrote. It lasts until `ForgetChunks`, and is the pose of this moment too unless sampling.
    void NoteChunkPose(const MObject& transform, const TransformPose& pose);
    /// Null for a transform without a chunk.
    const TransformPose* FindChunkPose(const MObject& transform) const;

    /// The box of what stands below a transform as the file places it, which its writer works out once a moment and
    /// its ancestors' writers ask for again; null until noted.
    const std::optional<MBoundingBox>* FindPlacedBounds(const MObject& transform) const;
    void NotePlacedBounds(const MObject& transform, const std::optional<MBoundingBox>& bounds);

    /// Forgets the poses of the moment before.
    void BeginFrame(bool isSampling);
    void ForgetChunks();

private:
    /// What `PoseOf` gives, which the matrices of `PlacedPoseOf` complete.
    TransformPose* Composed(const MObject& transform);
    TransformPose* Remember(const MObject& transform, const std::optional<TransformPose>& pose);

    std::unordered_map<MObject, std::optional<TransformPose>, NodeHash> m_poses;
    std::unordered_map<MObject, std::optional<MBoundingBox>, NodeHash> m_placedBounds;
    std::unordered_map<MObject, TransformPose, NodeHash> m_chunks;
    std::unordered_map<MObject, PoseSources, NodeHash> m_sources;
    MTime m_time;
    bool m_isSampling = false;
};

/// Samples every frame while it lives, and puts the poses of chunks back when it ends.
class ScopedSampling
{
public:
    explicit ScopedSampling(FramePoses& poses) : m_poses(poses) { m_poses.BeginFrame(true); }
    ScopedSampling(const ScopedSampling&) = delete;
    ScopedSampling& operator=(const ScopedSampling&) = delete;
    ~ScopedSampling() { m_poses.BeginFrame(false); }

private:
    FramePoses& m_poses;
};

/// When a joint's orient is no longer the one that was collected, folds both its orientations into its rotation. This
/// changes the scene, for good.
bool BakeJointOrient(const OrientationRecord& record);

} // namespace ZVK
