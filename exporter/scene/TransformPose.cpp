#include "scene/TransformPose.h"

#include "scene/ExportContext.h"
#include "scene/ExportOptions.h"
#include "support/Matrices.h"
#include "support/Messages.h"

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
    pose.bindPose = transform.transformation(&status).asMatrix();
    if (!Check(status) || !Check(transform.getScale(scale)))
        return false;
    pose.scale = MVector(scale);
    return ReadRotations(transform, pose) && ReadOffset(transform, &MFnTransform::translation, pose.translate);
}

bool ReadPivots(const MFnTransform& transform, TransformPose& pose)
{
    return ReadOffset(transform, &MFnTransform::scalePivot, pose.scalePivot) &&
           ReadOffset(transform, &MFnTransform::rotatePivot, pose.rotatePivot) &&
           ReadOffset(transform, &MFnTransform::scalePivotTranslation, pose.scalePivotTranslate) &&
           ReadOffset(transform, &MFnTransform::rotatePivotTranslation, pose.rotatePivotTranslate);
}

void Decompose(const MMatrix& matrix, TransformPose& pose)
{
    pose.shear = MVector();
    FactorMatrix(matrix, pose.scale, *pose.shear, pose.rotation);
    pose.translate = TranslationFromMatrix(matrix);
    pose.bindPose = matrix;
}

void ScaleOffsets(TransformPose& pose, const MVector& factors)
{
    for (MVector* offset :
         {&pose.translate, &pose.scalePivot, &pose.rotatePivot, &pose.scalePivotTranslate, &pose.rotatePivotTranslate})
        *offset = MultiplyByAxis(*offset, factors);
}

/// The factors make up, in every offset, for the scale that the ancestors lose.
void RemoveScale(TransformPose& pose, const MVector& factors)
{
    ScaleOffsets(pose, factors);
    pose.bindPose = NormaliseRows(pose.bindPose, pose.shear ? ScaleFromMatrix(pose.bindPose) : pose.scale);
    for (unsigned axis = 0; axis < 3; ++axis)
        pose.bindPose[3][axis] *= factors[axis];
    pose.scale = MVector(1, 1, 1);
}

/// A transform that cannot say is taken to inherit, as a new one does.
bool InheritsTransform(const MFnTransform& transform)
{
    bool inherits = true;
    return !transform.findPlug("inheritsTransform").getValue(inherits) || inherits;
}

} // namespace

bool IsPlacedInParent(bool inheritsTransform)
{
    return inheritsTransform || GetExportOptions().version <= 3;
}

bool IsTakenFromMatrices(bool inheritsTransform)
{
    return GetExportOptions().compact || (!inheritsTransform && IsPlacedInParent(inheritsTransform));
}

std::optional<TransformPose> ReadTransformPose(const MFnTransform& transform)
{
    MDagPath path;
    MDagPath parentPath;
    MStatus status;
    const MFnDagNode parent(transform.parent(0), &status);
    if (!Check(transform.getPath(path)) || !Check(status) || !Check(parent.getPath(parentPath)))
        return std::nullopt;

    const ExportOptions& options = GetExportOptions();
    const bool inherits = InheritsTransform(transform);
    const bool placedInParent = IsPlacedInParent(inherits);
    TransformPose pose;
    if (IsTakenFromMatrices(inherits))
        Decompose(MatrixBelow(path, parentPath, placedInParent), pose);
    else if (!ReadChannels(transform, pose) || !ReadPivots(transform, pose))
        return std::nullopt;

    if (options.removeScale)
        RemoveScale(pose, ScaleFromMatrix(WorldAbove(parentPath, placedInParent)) * options.scalingFactor);
    else
        ScaleOffsets(pose, MVector(1, 1, 1) * options.scalingFactor);
    return pose;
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
