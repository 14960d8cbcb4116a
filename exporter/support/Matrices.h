#pragma once

#include <maya/MMatrix.h>
#include <maya/MQuaternion.h>
#include <maya/MVector.h>

namespace ZVK
{

/// The lengths of the first three rows.
MVector ScaleFromMatrix(const MMatrix& matrix);

/// Divides each of the first three rows by its scale. A row that a scale of 0 has flattened becomes a unit row at right
/// angles to the others.
MMatrix NormaliseRows(const MMatrix& matrix, const MVector& scale);

/// The rotation of a matrix that may hold scale.
MQuaternion RotationFromMatrix(const MMatrix& matrix);

MVector TranslationFromMatrix(const MMatrix& matrix);

MVector MultiplyByAxis(const MVector& vector, const MVector& factors);

/// Whether two unit quaternions are within about five degrees of being the same rotation.
bool QuaternionsNearlyEqual(const MQuaternion& a, const MQuaternion& b);

} // namespace ZVK
