#pragma once

/// A direction or an offset in three doubles.
class MVector
{
public:
    MVector() = default;
    MVector(double xx, double yy, double zz = 0.0) : x(xx), y(yy), z(zz) {}
    MVector(const double values[3]) : x(values[0]), y(values[1]), z(values[2]) {}

    double& operator[](unsigned index) { return index == 0 ? x : index == 1 ? y : z; }
    double operator[](unsigned index) const { return index == 0 ? x : index == 1 ? y : z; }
    bool operator==(const MVector& other) const = default;

    MVector operator+(const MVector& other) const { return {x + other.x, y + other.y, z + other.z}; }
    MVector operator-(const MVector& other) const { return {x - other.x, y - other.y, z - other.z}; }
    MVector operator-() const { return {-x, -y, -z}; }
    MVector operator*(double factor) const { return {x * factor, y * factor, z * factor}; }
    MVector operator/(double divisor) const { return {x / divisor, y / divisor, z / divisor}; }
    MVector& operator*=(double factor) { return *this = *this * factor; }
    /// The dot product.
    double operator*(const MVector& other) const { return x * other.x + y * other.y + z * other.z; }
    /// The cross product.
    MVector operator^(const MVector& other) const;

    double length() const;
    /// Of length 1, or unchanged when the length is 0.
    MVector normal() const;

    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};
