/*
 * Implements the transform and joint calls on top of the host node's attributes, such as
 * translate, rotate and jointOrient. Getters that take a space go through QueryLocal, which
 * answers with the local value and marks world space as not implemented; setters that take one
 * refuse world space before touching the node. Rotations are quaternions on the API side and Euler
 * angles on the node, with SetAngles converting on the way in. Limits are kept apart from the
 * attributes and are found through FindLimit.
 */
#include <host/Call.h>
#include <host/Transforms.h>
#include <maya/MFnIkJoint.h>

using namespace host;

namespace
{

/// What `read(node)` gives, in any space but the world's.
template <class Read>
auto QueryLocal(const char* call, const MFnBase& functionSet, MSpace::Space space, MStatus* status, Read read)
{
    auto result = Query(call, functionSet, status, read);
    // Reported last so that it has the final word over the query's own outcome. The local value is
    // still returned, so a caller asking for world space must look at the status.
    if (space == MSpace::kWorld)
        Report(status, MS::kNotImplemented);
    return result;
}

MVector LocalVector(const char* call, const MFnBase& functionSet, MSpace::Space space, MStatus* status,
                    std::string_view attribute)
{
    return QueryLocal(call, functionSet, space, status, [attribute](Node& node) { return node.Vector(attribute); });
}

// The array must have room for three numbers; it stays unwritten when Perform does not reach the
// node.
MStatus CopyVector(const char* call, const MFnBase& functionSet, std::string_view attribute, double values[3])
{
    return Perform(call, functionSet, [&](Node& node) {
        const MVector vector = node.Vector(attribute);
        for (unsigned axis = 0; axis < 3; ++axis)
            values[axis] = vector[axis];
    });
}

void SetAngles(Node& node, std::string_view attribute, const MQuaternion& rotation,
               MEulerRotation::RotationOrder order = MEulerRotation::kXYZ)
{
    // The same rotation has different angles in each order, so the order must be the one the
    // attribute is read back in. Full turns are lost: a quaternion made from 450 degrees about X
    // comes out as 90 degrees, about 1.571 radians.
    node.Set(attribute, MEulerRotation::decompose(rotation.asMatrix(), order).asVector());
}

const double* FindLimit(const Node& node, MFnTransform::LimitType limit)
{
    const Limits* limits = node.Find<Limits>();
    // A pointer rather than a value, so that a limit of 0 differs from no limit. It points into
    // the node's own table and holds only while that entry stays.
    return limits && limits->contains(limit) ? &limits->at(limit) : nullptr;
}

} // namespace

MTransformationMatrix MFnTransform::transformation(MStatus* status) const
{
    return Query("MFnTransform::transformation", *this, status, LocalMatrix);
}

MVector MFnTransform::translation(MSpace::Space space, MStatus* status) const
{
    return LocalVector("MFnTransform::translation", *this, space, status, "translate");
}

MStatus MFnTransform::getScale(double scale[3]) const
{
    return CopyVector("MFnTransform::getScale", *this, "scale", scale);
}

MStatus MFnTransform::getShear(double shear[3]) const
{
    return CopyVector("MFnTransform::getShear", *this, "shear", shear);
}

MStatus MFnTransform::getRotation(MQuaternion& rotation, MSpace::Space space) const
{
    MStatus status;
    // Assigned whatever the outcome, so the caller's rotation changes even when the status reports
    // a failure.
    rotation = QueryLocal("MFnTransform::getRotation", *this, space, &status, Rotation);
    return status;
}

MStatus MFnTransform::setRotation(const MQuaternion& rotation, MSpace::Space space)
{
    if (space == MSpace::kWorld)
        return MS::kNotImplemented;
    // The angles are taken in the node's own rotate order; angles split in XYZ order would turn a
    // node set to ZYX another way.
    return Perform("MFnTransform::setRotation", *this,
                   [&](Node& node) { SetAngles(node, "rotate", rotation, RotateOrder(node)); });
}

MQuaternion MFnTransform::rotateOrientation(MSpace::Space space, MStatus* status) const
{
    return QueryLocal("MFnTransform::rotateOrientation", *this, space, status,
                      [](Node& node) { return Orientation(node, "rotateAxis"); });
}

MStatus MFnTransform::setRotateOrientation(const MQuaternion& orientation, MSpace::Space space, bool balance)
{
    // Balancing would also change the rotation to make up for the new axis, which is not done
    // here, so the request is refused rather than half met.
    if (space == MSpace::kWorld || balance)
        return MS::kNotImplemented;
    // The node's rotate order does not apply to rotateAxis, so SetAngles keeps its default of XYZ.
    return Perform("MFnTransform::setRotateOrientation", *this,
                   [&](Node& node) { SetAngles(node, "rotateAxis", orientation); });
}

MTransformationMatrix::RotationOrder MFnTransform::rotationOrder(MStatus* status) const
{
    return Query("MFnTransform::rotationOrder", *this, status, [](Node& node) {
        // The two enumerations list the orders alike but start at different numbers: kXYZ is 0 in
        // MEulerRotation and 1 in MTransformationMatrix. A node in ZYX order, 5 in the first,
        // therefore gives 6.
        return static_cast<MTransformationMatrix::RotationOrder>(int{MTransformationMatrix::kXYZ} + RotateOrder(node));
    });
}

MPoint MFnTransform::scalePivot(MSpace::Space space, MStatus* status) const
{
    return LocalVector("MFnTransform::scalePivot", *this, space, status, "scalePivot");
}

MPoint MFnTransform::rotatePivot(MSpace::Space space, MStatus* status) const
{
    return LocalVector("MFnTransform::rotatePivot", *this, space, status, "rotatePivot");
}

MVector MFnTransform::scalePivotTranslation(MSpace::Space space, MStatus* status) const
{
    return LocalVector("MFnTransform::scalePivotTranslation", *this, space, status, "scalePivotTranslate");
}

MVector MFnTransform::rotatePivotTranslation(MSpace::Space space, MStatus* status) const
{
    return LocalVector("MFnTransform::rotatePivotTranslation", *this, space, status, "rotatePivotTranslate");
}

bool MFnTransform::isLimited(LimitType limit, MStatus* status) const
{
    return Query("MFnTransform::isLimited", *this, status,
                 [limit](Node& node) { return FindLimit(node, limit) != nullptr; });
}

double MFnTransform::limitValue(LimitType limit, MStatus* status) const
{
    return Query("MFnTransform::limitValue", *this, status, [limit](Node& node) {
        const double* value = FindLimit(node, limit);
        // A missing limit reads as 0, which may also be a real limit; isLimited tells them apart.
        return value ? *value : 0.0;
    });
}

MStatus MFnIkJoint::getOrientation(MQuaternion& orientation) const
{
    return Perform("MFnIkJoint::getOrientation", *this,
                   [&](Node& node) { orientation = Orientation(node, "jointOrient"); });
}

// Like rotateAxis, jointOrient is written in XYZ order whatever the joint's rotate order is.
MStatus MFnIkJoint::setOrientation(const MQuaternion& orientation)
{
    return Perform("MFnIkJoint::setOrientation", *this,
                   [&](Node& node) { SetAngles(node, "jointOrient", orientation); });
}
