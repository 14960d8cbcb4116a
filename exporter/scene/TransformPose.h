#pragma once

#include <maya/MFnTransform.h>
#include <maya/MMatrix.h>
#include <maya/MQuaternion.h>
#include <maya/MVector.h>

#include <optional>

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
    /// Of a transform that Maya places in the world and the file within its parent: takes a point of the world to
    /// the parent's space in the file. The bounds take it in place of `offsetScale`.
    std::optional<MMatrix> worldToPlacement;
    /// Of a joint, whether the file has it undo the scale of its parent, which a reader of version 3 always does.
    bool compensates = true;
    /// The transform's world matrix as a reader composes it from the file, placed where it does or does not inherit.
    MMatrix placed;
};

/// Whether the file places a transform within its parent. One that does not inherit is placed in the world, but a
/// reader of version 3, which has no word for that, places every transform within its parent.
bool IsPlacedInParent(bool inheritsTransform);

/// Whether a transform's pose is taken from world matrices, which hold its pivots and orientations, rather than from
/// its channels: with "-compact", and where the file must place within its parent one that does not inherit.
bool IsTakenFromMatrices(bool inheritsTransform);

/// The pose at the current time. With "-remove_scale" the scale keeps its sign, so that a mirror stays a mirror, and
/// the translation is the one that puts the transform's origin where the scene has it, whatever the scale above and
/// about the pivots that the file no longer holds. Nothing after a failure, which is shown.
/// `isPlacing` asks for `placed` even where the origin needs no help.
std::optional<TransformPose> ReadTransformPose(const MFnTransform& transform, bool isPlacing = false);

/// When a joint's orient is no longer the one that was collected, folds both its orientations into its rotation. This
/// changes the scene, for good.
bool BakeJointOrient(const OrientationRecord& record);

} // namespace ZVK
