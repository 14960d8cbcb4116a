/*
 * Does the vector, matrix and quaternion arithmetic for row vectors: an offset sits in the last
 * row, and the left factor of a matrix product acts first. The inverse is built from cofactors,
 * and Euler angles become a quaternion through three axis turns multiplied together.
 * `SetNormalised` and `Inverse` leave their target as it was when the input is too small to divide
 * by, so the target's earlier value serves as the fallback.
 */
#include <ZVK/support/Maths.h>

#include <cmath>

namespace ZVK
{
namespace
{

constexpr float kSingularDeterminant = 0.0005f;
// Compared with a squared length, so a vector up to about 0.01 long counts as null.
constexpr float kNullSquaredLength = 0.0001f;

// Expands the 3x3 minor along its first row. The sign alternates like a chessboard, so row 0,
// column 1 is negated.
float Cofactor(const ZMatrix& matrix, u32 row, u32 column)
{
    float minor[9];
    ZMatrix::Minor(matrix, row, column, minor);
    const auto cross = [&minor](int a, int b, int c, int d) {
        return double{minor[a]} * minor[b] - double{minor[c]} * minor[d];
    };
    const double value = minor[0] * cross(4, 8, 5, 7) - minor[1] * cross(3, 8, 5, 6) + minor[2] * cross(3, 7, 4, 6);
    return static_cast<float>((row + column) % 2 == 0 ? value : -value);
}

} // namespace

void ZVector3::SetNormalised(const ZVector3& source)
{
    const float squaredLength = source.x * source.x + source.y * source.y + source.z * source.z;
    if (squaredLength <= kNullSquaredLength)
        return;
    // For (3, 0, 4) the squared length is 25 and the factor 0.2, which gives (0.6, 0, 0.8).
    const auto factor = static_cast<float>(1 / std::sqrt(double{squaredLength}));
    *this = {source.x * factor, source.y * factor, source.z * factor};
}

// clang-format off
ZMatrix ZMatrix::Scaling(const ZVector3& scale)
{
    return {{scale.x, 0,       0,       0,
             0,       scale.y, 0,       0,
             0,       0,       scale.z, 0,
             0,       0,       0,       1}};
}

ZMatrix ZMatrix::Shearing(const ZVector3& shear)
{
    // A row vector gains `shear.x` times y and `shear.y` times z in x, and `shear.z` times z in y.
    // A shear of (2, 0, 0) takes (1, 1, 0) to (3, 1, 0).
    return {{1,       0,       0, 0,
             shear.x, 1,       0, 0,
             shear.y, shear.z, 1, 0,
             0,       0,       0, 1}};
}

ZMatrix ZMatrix::Rotation(const ZQuaternion& rotation)
{
    // The quaternion must have unit length, as nothing here normalises it. A quarter turn about z
    // has z * z = z * w = 0.5, so the first row becomes (0, 1, 0) and x turns to y.
    const auto [x, y, z, w] = rotation;
    return {{1 - 2 * (y * y + z * z), 2 * (x * y + z * w),     2 * (x * z - y * w),     0,
             2 * (x * y - z * w),     1 - 2 * (x * x + z * z), 2 * (y * z + x * w),     0,
             2 * (x * z + y * w),     2 * (y * z - x * w),     1 - 2 * (x * x + y * y), 0,
             0,                       0,                       0,                       1}};
}

ZMatrix ZMatrix::Translation(const ZVector3& offset)
{
    return {{1,        0,        0,        0,
             0,        1,        0,        0,
             0,        0,        1,        0,
             offset.x, offset.y, offset.z, 1}};
}
// clang-format on

ZMatrix ZMatrix::operator*(const ZMatrix& next) const
{
    ZMatrix product;
    for (u32 row = 0; row < 4; ++row)
        for (u32 column = 0; column < 4; ++column)
        {
            // The sum stays in double and is rounded to float once, at the end.
            double sum = 0;
            for (u32 k = 0; k < 4; ++k)
                sum += double{(*this)(row, k)} * next(k, column);
            product(row, column) = static_cast<float>(sum);
        }
    return product;
}

ZMatrix ZMatrix::Transposed() const
{
    ZMatrix result;
    for (u32 row = 0; row < 4; ++row)
        for (u32 column = 0; column < 4; ++column)
            result(column, row) = (*this)(row, column);
    return result;
}

void ZMatrix::Minor(const ZMatrix& matrix, u32 row, u32 column, float out[9])
{
    // Indices from the removed row or column on move up by one: without row 1, r = 0, 1, 2 reads
    // rows 0, 2, 3.
    for (u32 r = 0; r < 3; ++r)
        for (u32 c = 0; c < 3; ++c)
            out[3 * r + c] = matrix(r < row ? r : r + 1, c < column ? c : c + 1);
}

float ZMatrix::Determinant() const
{
    float sum = 0;
    for (u32 column = 0; column < 4; ++column)
        sum = static_cast<float>(sum + double{(*this)(0, column)} * Cofactor(*this, 0, column));
    return sum;
}

// The source must be another matrix, because its entries are still read while this one is being
// written.
void ZMatrix::Inverse(const ZMatrix& source)
{
    const float determinant = source.Determinant();
    // A uniform scale of 0.05 has a determinant of 0.000125 and is refused; 0.1 gives 0.001 and
    // passes.
    if (std::fabs(determinant) < kSingularDeterminant)
        return;
    // Writing to (column, row) transposes the cofactors, which the inverse needs.
    for (u32 row = 0; row < 4; ++row)
        for (u32 column = 0; column < 4; ++column)
            (*this)(column, row) = Cofactor(source, row, column) / determinant;
}

// The product turns by `a` first and then by `b`, like the matrix product of their rotations in
// that order. It is complete before it is assigned, so `result` may be one of the factors.
void QuaternionMultiply(ZQuaternion& result, const ZQuaternion& a, const ZQuaternion& b)
{
    result = {
        a.x * b.w + b.x * a.w + a.z * b.y - a.y * b.z,
        a.y * b.w + b.y * a.w + b.z * a.x - a.z * b.x,
        a.z * b.w + b.z * a.w + a.y * b.x - a.x * b.y,
        a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z,
    };
}

void AxisAngleToQuaternion(ZQuaternion& out, const ZVector3& axis, float angle)
{
    // A quaternion holds half the angle, in radians: a turn by pi gives a sine of 1 and a w of
    // about 0.
    const double half = angle * 0.5f;
    const auto sine = static_cast<float>(std::sin(half));
    ZVector3 unit;
    unit.SetNormalised(axis);
    out = {unit.x * sine, unit.y * sine, unit.z * sine, static_cast<float>(std::cos(half))};
}

ZQuaternion& EulerToQuaternion(const ZEulerAngles& angles, ZQuaternion& out)
{
    // An order beyond the table leaves this default value as the result.
    out = {};
    if (angles.order > kRotateZYX)
        return out;

    ZQuaternion turns[3];
    AxisAngleToQuaternion(turns[0], {1, 0, 0}, angles.x);
    AxisAngleToQuaternion(turns[1], {0, 1, 0}, angles.y);
    AxisAngleToQuaternion(turns[2], {0, 0, 1}, angles.z);

    // Rows are indexed by the rotate order, so they must stay in step with its values. Row 0
    // multiplies the z turn by the y turn, and that product by the x turn.
    constexpr int kFactors[][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
    const auto [left, middle, right] = kFactors[angles.order];
    ZQuaternion partial;
    QuaternionMultiply(partial, turns[right], turns[middle]);
    QuaternionMultiply(out, partial, turns[left]);
    return out;
}

} // namespace ZVK
