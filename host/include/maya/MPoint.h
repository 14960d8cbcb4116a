#pragma once

#include <maya/MVector.h>

class MMatrix;

/// A position in homogeneous coordinates.
class MPoint
{
public:
    MPoint() = default;
    MPoint(double xx, double yy, double zz = 0.0, double ww = 1.0) : x(xx), y(yy), z(zz), w(ww) {}
    MPoint(const MVector& vector) : x(vector.x), y(vector.y), z(vector.z) {}

    double& operator[](unsigned index) { return index == 0 ? x : index == 1 ? y : index == 2 ? z : w; }
    double operator[](unsigned index) const { return index == 0 ? x : index == 1 ? y : index == 2 ? z : w; }
    bool operator==(const MPoint& other) const = default;

    MVector operator-(const MPoint& other) const { return {x - other.x, y - other.y, z - other.z}; }
    MPoint& operator+=(const MVector& vector)
    {
        x += vector.x;
        y += vector.y;
        z += vector.z;
        return *this;
    }
    MPoint operator*(const MMatrix& matrix) const;

    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    double w = 1.0;
};
