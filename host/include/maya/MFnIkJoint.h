/*
 * Passes a joint's orientation as a quaternion, separately from the rotation that the inherited
 * MFnTransform methods read and write.
 */
#pragma once

#include <maya/MFnTransform.h>

/// A joint's orientation.
class MFnIkJoint : public MFnTransform
{
public:
    MFnIkJoint() { Serve("MFnIkJoint", MFn::kJoint); }
    MFnIkJoint(const MObject& object, MStatus* status = nullptr) : MFnIkJoint() { Attach(object, status); }

    MStatus getOrientation(MQuaternion& orientation) const;
    MStatus setOrientation(const MQuaternion& orientation);
};
