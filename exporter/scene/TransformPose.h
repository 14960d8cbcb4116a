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
    MQuaternion rotation;
    MQuaternion rotationOrient;
    MQuaternion jointOrient;
    MVector scalePivot;
    MVector rotatePivot;
    MVector scalePivotTranslate;
    MVector rotatePivotTranslate;
    MMatrix bindPose;
    /// When the pose is taken from a matrix, the shear that the matrix holds. Otherwise the transform's own applies.
    std::optional<MVector> shear;
};

/// Whether the file places a transform within its parent. One that does not inherit is placed in the world, but a
/// reader of version 3, which has no word for that, places every transform within its parent.
bool IsPlacedInParent(bool inheritsTransform);

/// Whether a transform's pose is taken from world matrices, which hold its pivots and orientations, rather than from
/// its channels: with "-compact", and where the file must place within its parent one that does not inherit.
bool IsTakenFromMatrices(bool inheritsTransform);

/// Nothing after a failure, which is shown.
std::optional<TransformPose> ReadTransformPose(const MFnTransform& transform);

/// When a joint's orient is no longer the one that was collected, folds both its orientations into its rotation. This
/// changes the scene, for good.
bool BakeJointOrient(const OrientationRecord& record);

} // namespace ZVK
