/*
 * Reads a transform either whole, as an MTransformationMatrix, or part by part: scale, shear,
 * rotation, pivots and limits. Only the rotation and the rotate orientation have setters here.
 * Joints and IK handles are transforms too, so MFnIkJoint and MFnIkHandle inherit these methods.
 */
#pragma once

#include <maya/MFnDagNode.h>
#include <maya/MQuaternion.h>
#include <maya/MTransformationMatrix.h>

/// The parts of a transform's local matrix. A query in world space fails.
class MFnTransform : public MFnDagNode
{
public:
    // The order is regular: scale, shear, rotate, translate, with three axes each and the minimum
    // before the maximum. Rotate starts at 12, so kRotateMaxY is 12 + 2 * 1 + 1 = 15. Inserting a
    // value would shift the ones after it.
    enum LimitType
    {
        kScaleMinX,
        kScaleMaxX,
        kScaleMinY,
        kScaleMaxY,
        kScaleMinZ,
        kScaleMaxZ,
        kShearMinXY,
        kShearMaxXY,
        kShearMinXZ,
        kShearMaxXZ,
        kShearMinYZ,
        kShearMaxYZ,
        kRotateMinX,
        kRotateMaxX,
        kRotateMinY,
        kRotateMaxY,
        kRotateMinZ,
        kRotateMaxZ,
        kTranslateMinX,
        kTranslateMaxX,
        kTranslateMinY,
        kTranslateMaxY,
        kTranslateMinZ,
        kTranslateMaxZ
    };

    MFnTransform() { Serve("MFnTransform", MFn::kTransform); }
    MFnTransform(const MObject& object, MStatus* status = nullptr) : MFnTransform() { Attach(object, status); }

    MTransformationMatrix transformation(MStatus* status = nullptr) const;
    MVector translation(MSpace::Space space, MStatus* status = nullptr) const;
    // The caller supplies room for three doubles; the parameter is really a pointer, so the
    // compiler does not check the size.
    MStatus getScale(double scale[3]) const;
    MStatus getShear(double shear[3]) const;

    MStatus getRotation(MQuaternion& rotation, MSpace::Space space = MSpace::kTransform) const;
    MStatus setRotation(const MQuaternion& rotation, MSpace::Space space = MSpace::kTransform);
    MQuaternion rotateOrientation(MSpace::Space space, MStatus* status = nullptr) const;
    /// Balancing is not supported.
    MStatus setRotateOrientation(const MQuaternion& orientation, MSpace::Space space, bool balance);
    MTransformationMatrix::RotationOrder rotationOrder(MStatus* status = nullptr) const;

    MPoint scalePivot(MSpace::Space space, MStatus* status = nullptr) const;
    MPoint rotatePivot(MSpace::Space space, MStatus* status = nullptr) const;
    MVector scalePivotTranslation(MSpace::Space space, MStatus* status = nullptr) const;
    MVector rotatePivotTranslation(MSpace::Space space, MStatus* status = nullptr) const;

    bool isLimited(LimitType limit, MStatus* status = nullptr) const;
    double limitValue(LimitType limit, MStatus* status = nullptr) const;
};
