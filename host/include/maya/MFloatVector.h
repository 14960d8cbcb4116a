#pragma once

#include <maya/MStatus.h>
#include <maya/MVector.h>

/// A direction or an offset in three floats.
class MFloatVector
{
public:
    MFloatVector() = default;
    MFloatVector(float xx, float yy, float zz = 0.0F) : x(xx), y(yy), z(zz) {}
    MFloatVector(const MVector& vector)
        : x(static_cast<float>(vector.x)), y(static_cast<float>(vector.y)), z(static_cast<float>(vector.z))
    {
    }

    float& operator[](unsigned index) { return index == 0 ? x : index == 1 ? y : z; }
    float operator[](unsigned index) const { return index == 0 ? x : index == 1 ? y : z; }
    bool operator==(const MFloatVector& other) const = default;

    /// Leaves a vector of length 0 as it is.
    MStatus normalize();

    float x = 0.0F;
    float y = 0.0F;
    float z = 0.0F;
};
