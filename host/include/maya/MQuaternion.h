#pragma once

#include <maya/MMatrix.h>

/// A rotation; `a * b` applies a first.
class MQuaternion
{
public:
    MQuaternion() = default;
    MQuaternion(double xx, double yy, double zz, double ww) : x(xx), y(yy), z(zz), w(ww) {}

    /// Takes the rows as they are: a matrix that holds scale gives a wrong rotation.
    MQuaternion& operator=(const MMatrix& matrix);

    double operator[](unsigned index) const { return index == 0 ? x : index == 1 ? y : index == 2 ? z : w; }
    bool operator==(const MQuaternion& other) const = default;
    MQuaternion operator*(const MQuaternion& other) const;

    MQuaternion& normalizeIt();
    MMatrix asMatrix() const;

    static const MQuaternion identity;

    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    double w = 1.0;
};
