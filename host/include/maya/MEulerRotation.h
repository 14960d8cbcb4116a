#pragma once

#include <maya/MQuaternion.h>
#include <maya/MVector.h>

/// Angles in radians about the three axes, applied in a given order.
class MEulerRotation
{
public:
    /// Also the values of a transform's "rotateOrder".
    enum RotationOrder
    {
        kXYZ,
        kYZX,
        kZXY,
        kXZY,
        kYXZ,
        kZYX
    };

    MEulerRotation() = default;
    MEulerRotation(const MVector& angles, RotationOrder axes = kXYZ)
        : x(angles.x), y(angles.y), z(angles.z), order(axes)
    {
    }

    static MEulerRotation decompose(const MMatrix& rotation, RotationOrder axes);

    MVector asVector() const { return {x, y, z}; }
    MQuaternion asQuaternion() const;

    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    RotationOrder order = kXYZ;
};
