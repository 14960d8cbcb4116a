/*
 * Takes transform matrices apart into scale, shear, rotation and translation, and builds matrices
 * from such parts. Vectors are rows, as in Maya: the first three rows are the axes and the fourth
 * is the translation. Two routes lead to a rotation. `NormaliseRows` divides the rows by their
 * lengths and invents the flattened ones, while `FactorRows` also peels off the shears;
 * `FactorMatrix` takes the second and falls back on the first where a row has nothing of its own.
 */
#include "support/Matrices.h"

#include <array>
#include <cmath>

namespace ZVK
{
namespace
{

using Axes = std::array<MVector, 3>;

MVector Row(const MMatrix& matrix, unsigned row)
{
    return {matrix(row, 0), matrix(row, 1), matrix(row, 2)};
}

/// Where the other two axes leave a choice, it is the one nearest to the unrotated axis.
MVector PerpendicularAxis(const Axes& axes, unsigned axis)
{
    // The cyclic order keeps the result right-handed: for axis 1 it is z ^ x, which is y.
    const MVector& next = axes[(axis + 1) % 3];
    const MVector& last = axes[(axis + 2) % 3];
    if (const MVector cross = next ^ last; cross.length() > 0)
        return cross.normal();

    const MVector known = (next.length() > 0 ? next : last).normal();
    const MVector unrotated = Row(MMatrix::identity, axis);
    // Takes away the unrotated axis's part along the known one, which leaves a right angle.
    // Nothing is left if the two lie on one line: for axis 0 with only (1, 0, 0) known, the answer
    // is then the next unrotated axis, (0, 1, 0).
    const MVector nearest = unrotated - known * (unrotated * known);
    return nearest.length() > 0 ? nearest.normal() : Row(MMatrix::identity, (axis + 1) % 3);
}

} // namespace

MVector ScaleFromMatrix(const MMatrix& matrix)
{
    return {Row(matrix, 0).length(), Row(matrix, 1).length(), Row(matrix, 2).length()};
}

MMatrix NormaliseRows(const MMatrix& matrix, const MVector& scale)
{
    Axes axes;
    // The intact rows must all be in place before any flattened one is filled, as
    // `PerpendicularAxis` reads both others. A row still at zero tells it that this axis is not
    // known yet.
    for (unsigned axis = 0; axis < 3; ++axis)
    {
        if (scale[axis] != 0)
            axes[axis] = Row(matrix, axis) / scale[axis];
    }

    MMatrix result = matrix;
    for (unsigned axis = 0; axis < 3; ++axis)
    {
        if (scale[axis] == 0)
            axes[axis] = PerpendicularAxis(axes, axis);
        for (unsigned column = 0; column < 3; ++column)
            result[axis][column] = axes[axis][column];
    }
    return result;
}

MQuaternion RotationFromMatrix(const MMatrix& matrix)
{
    MQuaternion rotation;
    // The lengths go first, because the conversion to a quaternion expects unit rows.
    rotation = NormaliseRows(matrix, ScaleFromMatrix(matrix));
    return rotation;
}

namespace
{

/// The rows of a matrix taken apart: each row is its scale times the sum of its own axis and the shears along the axes
/// of the rows above it.
struct Rows
{
    Axes axes;
    MVector factors;
    double along[3] = {}; ///< xy, xz, yz before they are divided by their row's scale
};

/// False where a row has nothing of its own.
bool FactorRows(const MMatrix& matrix, Rows& rows)
{
    for (unsigned axis = 0; axis < 3; ++axis)
    {
        MVector rest = Row(matrix, axis);
        for (unsigned above = 0; above < axis; ++above)
        {
            // The index maps row 1 over 0 to xy (0), row 2 over 0 to xz (1), and row 2 over 1 to
            // yz (2).
            double& component = rows.along[axis + above - 1];
            component = rest * rows.axes[above];
            // With rows (1, 0, 0) and (0.5, 2, 0), the second has the component 0.5 along the
            // first. That leaves (0, 2, 0), so its factor is 2 and `ShearOf` makes the shear xy
            // 0.5 / 2 = 0.25.
            rest = rest - rows.axes[above] * component;
        }
        rows.factors[axis] = rest.length();
        // The rows below are not filled in then, so a caller must not use them after false.
        if (rows.factors[axis] == 0)
            return false;
        rows.axes[axis] = rest / rows.factors[axis];
    }
    return true;
}

/// Rounding leaves a trace of shear in a matrix that has none, which would show in the file.
MVector ShearOf(const Rows& rows)
{
    const auto ratio = [](double part, double whole) {
        constexpr double kNoise = 1e-9;
        const double value = part / whole;
        return std::abs(value) < kNoise ? 0.0 : value;
    };
    return {ratio(rows.along[0], rows.factors[1]), ratio(rows.along[1], rows.factors[2]),
            ratio(rows.along[2], rows.factors[2])};
}

} // namespace

void FactorMatrix(const MMatrix& matrix, MVector& scale, MVector& shear, MQuaternion& rotation)
{
    Rows rows;
    if (!FactorRows(matrix, rows))
    {
        scale = ScaleFromMatrix(matrix);
        shear = MVector();
        rotation = RotationFromMatrix(matrix);
        return;
    }
    // A mirror is a negative scale.
    if ((rows.axes[0] ^ rows.axes[1]) * rows.axes[2] < 0)
    {
        // Turning both the axis and its factor leaves their product as it was, but makes the axes
        // right-handed, which a quaternion needs. A mirror in x therefore comes out as a negative
        // z scale and a half turn about y.
        rows.axes[2] = -rows.axes[2];
        rows.factors[2] = -rows.factors[2];
    }

    MMatrix turn;
    for (unsigned axis = 0; axis < 3; ++axis)
        for (unsigned column = 0; column < 3; ++column)
            turn[axis][column] = rows.axes[axis][column];
    scale = rows.factors;
    // This has to follow the mirror step, since xz and yz are divided by the third factor and must
    // take its sign.
    shear = ShearOf(rows);
    rotation = turn;
}

MVector ScaleWithoutShear(const MMatrix& matrix)
{
    // The factors' signs do not change whether a shear shows, and the lengths have none.
    Rows rows;
    // The exact comparison with zero works because `ShearOf` has already rounded noise away. For
    // the row (0.5, 2, 0) under (1, 0, 0) the answer is 2, not the length of about 2.06.
    return !FactorRows(matrix, rows) || ShearOf(rows) == MVector() ? ScaleFromMatrix(matrix) : Absolute(rows.factors);
}

MVector TranslationFromMatrix(const MMatrix& matrix)
{
    return Row(matrix, 3);
}

MMatrix WorldAbove(const MMatrix& parentWorld, bool placedInParent)
{
    return placedInParent ? parentWorld : MMatrix::identity;
}

MMatrix MatrixBelow(const MMatrix& world, const MMatrix& parentWorld, bool placedInParent)
{
    // World is own times parent, so the parent's inverse goes on the right. The parent must be
    // invertible.
    return placedInParent ? world * parentWorld.inverse() : world;
}

MVector MultiplyByAxis(const MVector& vector, const MVector& factors)
{
    return {vector.x * factors.x, vector.y * factors.y, vector.z * factors.z};
}

MVector Absolute(const MVector& vector)
{
    return {std::abs(vector.x), std::abs(vector.y), std::abs(vector.z)};
}

MVector SignOf(const MVector& vector)
{
    const auto sign = [](double value) { return value < 0 ? -1.0 : 1.0; };
    return {sign(vector.x), sign(vector.y), sign(vector.z)};
}

bool ScalesAlongAxes(const MMatrix& matrix, const MVector& factors)
{
    constexpr double kRounding = 1e-9;
    constexpr double kFloatRounding = 1e-6;
    // The tolerance grows with the matrix, and the 1 keeps it from vanishing for tiny scales. At a
    // scale of 100 on each axis the size is about 174, so off-diagonal traces up to about 1.7e-7
    // pass. Row 3 is tested too, so a translation fails.
    const double size = ScaleFromMatrix(matrix).length() + 1;
    for (unsigned row = 0; row < 4; ++row)
        for (unsigned column = 0; column < 3; ++column)
            if (row != column && std::abs(matrix(row, column)) > kRounding * size)
                return false;
    for (unsigned axis = 0; axis < 3; ++axis)
        if (std::abs(matrix(axis, axis) - factors[axis]) > kFloatRounding * size)
            return false;
    return true;
}

bool IsSingular(const MMatrix& matrix)
{
    constexpr double kLeastVolume = 1e-9; // of the box that the rows' lengths span
    const MVector x = Row(matrix, 0);
    const MVector y = Row(matrix, 1);
    const MVector z = Row(matrix, 2);
    const double box = x.length() * y.length() * z.length();
    // Dividing out the lengths makes this a test of the angles alone, whatever the scale. A box of
    // 0 needs its own test, since 0 < 0 is false.
    return box == 0 || std::abs((x ^ y) * z) < kLeastVolume * box;
}

MMatrix Translation(const MVector& offset)
{
    MMatrix matrix;
    for (unsigned axis = 0; axis < 3; ++axis)
        matrix[3][axis] = offset[axis];
    return matrix;
}

MMatrix Scaling(const MVector& scale)
{
    MMatrix matrix;
    for (unsigned axis = 0; axis < 3; ++axis)
        matrix[axis][axis] = scale[axis];
    return matrix;
}

MMatrix Shearing(const MVector& shear)
{
    MMatrix matrix;
    matrix[1][0] = shear.x;
    matrix[2][0] = shear.y;
    matrix[2][1] = shear.z;
    return matrix;
}

bool QuaternionsNearlyEqual(const MQuaternion& a, const MQuaternion& b)
{
    constexpr double kTolerance = 0.001F;
    const double dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // The dot product is the cosine of half the turn: 0.999 is about 2.56 degrees, a turn of about
    // 5.1. Its sign is dropped because a quaternion and its negative are one rotation.
    return std::abs(std::abs(dot) - 1) < kTolerance;
}

} // namespace ZVK
