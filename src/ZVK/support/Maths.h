#pragma once

// The library's value types. Vectors are rows: a point transforms as p * M, and A followed by B is A * B.

#include <ZVK/support/Number.h>

#include <array>

namespace ZVK
{

/// In radians.
inline constexpr float kFullTurn = 6.2831855f;

struct ZVector2
{
    float x = 0;
    float y = 0;

    bool operator==(const ZVector2&) const = default;
};

/// Three floats in a 16-byte slot. `w` is no part of the value, and no file carries it.
struct ZVector3
{
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    bool operator==(const ZVector3& other) const { return x == other.x && y == other.y && z == other.z; }

    /// Leaves this vector as it is when the source's squared length is at most 0.0001.
    void SetNormalised(const ZVector3& source);
};

struct ZVector4
{
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    bool operator==(const ZVector4&) const = default;
};

struct ZColour
{
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    bool operator==(const ZColour&) const = default;
};

struct ZQuaternion
{
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    bool operator==(const ZQuaternion&) const = default;
};

/// Four rows of four floats; the translation is the last row. A new one is the identity.
struct ZMatrix
{
    std::array<float, 16> elements{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static ZMatrix Scaling(const ZVector3& scale);
    /// From the shears xy, xz and yz.
    static ZMatrix Shearing(const ZVector3& shear);
    static ZMatrix Rotation(const ZQuaternion& rotation);
    static ZMatrix Translation(const ZVector3& offset);

    float& operator()(u32 row, u32 column) { return elements[4 * row + column]; }
    float operator()(u32 row, u32 column) const { return elements[4 * row + column]; }
    bool operator==(const ZMatrix&) const = default;
    ZMatrix operator*(const ZMatrix& next) const;
    ZMatrix Transposed() const;

    static void Minor(const ZMatrix& matrix, u32 row, u32 column, float out[9]);
    float Determinant() const;

    /// Becomes the inverse of another matrix, or stays as it is when that one's determinant is within 0.0005 of 0.
    void Inverse(const ZMatrix& source);
};

enum ZRotateOrder : u32
{
    kRotateXYZ,
    kRotateXZY,
    kRotateYXZ,
    kRotateYZX,
    kRotateZXY,
    kRotateZYX,
};

/// In radians.
struct ZEulerAngles
{
    float x = 0;
    float y = 0;
    float z = 0;
    u32 order = kRotateXYZ;
};

/// The rotation `a` followed by `b`.
void QuaternionMultiply(ZQuaternion& result, const ZQuaternion& a, const ZQuaternion& b);

void AxisAngleToQuaternion(ZQuaternion& out, const ZVector3& axis, float angle);

/// The order's letters are the Hamilton factors from left to right, so its last axis turns first. Stored curves rely
/// on that. Any other order gives the identity.
ZQuaternion& EulerToQuaternion(const ZEulerAngles& angles, ZQuaternion& out);

} // namespace ZVK
