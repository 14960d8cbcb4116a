/*
 * Implements vector, matrix, rotation and bounding box arithmetic, handing most matrix and
 * quaternion work to GLM. Values are converted on the way in and out, and since the API multiplies
 * row vectors from the left, the operands of a product are swapped for GLM. Euler angles and
 * matrices share one table of axis orders, so composing and decomposing agree.
 */
#include <maya/MBoundingBox.h>
#include <maya/MEulerRotation.h>
#include <maya/MFloatVector.h>

#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace
{

// GLM's columns are the API's rows: the numbers keep their places, and products change their order.

glm::dmat4 ToGlm(const MMatrix& matrix)
{
    return glm::make_mat4(&matrix.matrix[0][0]);
}

glm::dquat ToGlm(const MQuaternion& rotation)
{
    // GLM's constructor takes w first, whereas the API's quaternion puts it last.
    return {rotation.w, rotation.x, rotation.y, rotation.z};
}

MMatrix FromGlm(const glm::dmat4& matrix)
{
    MMatrix result;
    std::memcpy(result.matrix, glm::value_ptr(matrix), sizeof result.matrix);
    return result;
}

MQuaternion FromGlm(const glm::dquat& rotation)
{
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

/// By `MEulerRotation::RotationOrder`, the axis turned about first coming first.
constexpr std::array<std::array<unsigned, 3>, 6> kAxes = {
    {{0, 1, 2}, {1, 2, 0}, {2, 0, 1}, {0, 2, 1}, {1, 0, 2}, {2, 1, 0}}};

/// Below this cosine of the middle angle the outer two turn about one axis.
constexpr double kGimbalLock = 1.0e-8;

} // namespace

MVector MVector::operator^(const MVector& other) const
{
    return {y * other.z - z * other.y, z * other.x - x * other.z, x * other.y - y * other.x};
}

double MVector::length() const
{
    return std::sqrt(*this * *this);
}

MVector MVector::normal() const
{
    const double size = length();
    // A zero vector has no direction and is returned as it is, which avoids dividing by zero.
    return size == 0.0 ? *this : *this / size;
}

MStatus MFloatVector::normalize()
{
    *this = MVector(x, y, z).normal();
    return MS::kSuccess;
}

MPoint MPoint::operator*(const MMatrix& matrix) const
{
    const glm::dvec4 moved = ToGlm(matrix) * glm::dvec4(x, y, z, w);
    return {moved.x, moved.y, moved.z, moved.w};
}

const MMatrix MMatrix::identity;

MMatrix::MMatrix(const double values[4][4])
{
    std::memcpy(matrix, values, sizeof matrix);
}

MMatrix MMatrix::operator*(const MMatrix& other) const
{
    // In the API, A * B applies A first. GLM applies the right-hand factor first, hence the swap.
    return FromGlm(ToGlm(other) * ToGlm(*this));
}

MMatrix MMatrix::inverse() const
{
    const glm::dmat4 source = ToGlm(*this);
    // A determinant of exactly 0 has no inverse, and identity is returned in its place.
    return glm::determinant(source) == 0.0 ? identity : FromGlm(glm::inverse(source));
}

bool MMatrix::isEquivalent(const MMatrix& other, double tolerance) const
{
    for (unsigned row = 0; row < 4; ++row)
        for (unsigned column = 0; column < 4; ++column)
            if (!(std::abs(matrix[row][column] - other[row][column]) <= tolerance))
                return false;
    return true;
}

const MQuaternion MQuaternion::identity;

MQuaternion& MQuaternion::operator=(const MMatrix& matrix)
{
    *this = FromGlm(glm::quat_cast(ToGlm(matrix)));
    return *this;
}

MQuaternion MQuaternion::operator*(const MQuaternion& other) const
{
    return FromGlm(ToGlm(other) * ToGlm(*this));
}

MQuaternion& MQuaternion::normalizeIt()
{
    return *this = FromGlm(glm::normalize(ToGlm(*this)));
}

MMatrix MQuaternion::asMatrix() const
{
    return FromGlm(glm::mat4_cast(ToGlm(*this)));
}

// Multiplies one quaternion per axis, the first axis of the order being applied first. A turn of
// 90 degrees about x alone gives (0.707, 0, 0, 0.707), from the sine and cosine of 45 degrees. An
// order outside the table makes at() throw.
MQuaternion MEulerRotation::asQuaternion() const
{
    MQuaternion rotation;
    for (const unsigned axis : kAxes.at(order))
    {
        const double half = asVector()[axis] / 2.0;
        MVector along;
        along[axis] = std::sin(half);
        rotation = rotation * MQuaternion(along.x, along.y, along.z, std::cos(half));
    }
    return rotation;
}

// Expects a pure rotation and reads the angles from its entries. For the axes 0, 1, 2 the first
// row is (cos y cos z, cos y sin z, -sin y), which yields y and z, while the last column yields x.
MEulerRotation MEulerRotation::decompose(const MMatrix& rotation, RotationOrder axes)
{
    const auto [first, second, third] = kAxes.at(axes);
    // Cyclic orders such as 0, 1, 2 give 1 and the others, such as 0, 2, 1, give -1, because
    // swapping two axes reverses the sense of the sine terms.
    const double sign = second == (first + 1) % 3 ? 1.0 : -1.0;
    // hypot is never negative, so the middle angle stays between -90 and 90 degrees.
    const double cosine = std::hypot(rotation[first][first], rotation[first][second]);

    MVector angles;
    angles[second] = std::atan2(-sign * rotation[first][third], cosine);
    if (cosine > kGimbalLock)
    {
        angles[first] = std::atan2(sign * rotation[second][third], rotation[third][third]);
        angles[third] = std::atan2(sign * rotation[first][second], rotation[first][first]);
    }
    else
    {
        // With the cosine near 0 the outer angles cannot be told apart, so the whole turn goes to
        // the first and the third stays 0.
        angles[first] = std::atan2(-sign * rotation[third][second], rotation[second][second]);
    }
    return {angles, axes};
}

void MBoundingBox::expand(const MPoint& point)
{
    for (unsigned axis = 0; axis < 3; ++axis)
    {
        // The first point sets both corners, so the corners of an empty box never enter the
        // result.
        m_min[axis] = m_empty ? point[axis] : std::min(m_min[axis], point[axis]);
        m_max[axis] = m_empty ? point[axis] : std::max(m_max[axis], point[axis]);
    }
    m_empty = false;
}

void MBoundingBox::expand(const MBoundingBox& box)
{
    if (box.m_empty)
        return;
    expand(box.m_min);
    expand(box.m_max);
}

void MBoundingBox::transformUsing(const MMatrix& matrix)
{
    if (m_empty)
        return;
    // Moves all eight corners, since a rotation can make any of them an extreme: the square from
    // (0, 0) to (1, 1) turned by 45 degrees about z spans -0.707 to 0.707 in x. The separate box
    // keeps the old corners readable during the loops.
    MBoundingBox moved;
    for (const double x : {m_min.x, m_max.x})
        for (const double y : {m_min.y, m_max.y})
            for (const double z : {m_min.z, m_max.z})
                moved.expand(MPoint(x, y, z) * matrix);
    *this = moved;
}
