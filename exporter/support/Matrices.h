#pragma once

#include <maya/MDagPath.h>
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

/// The scale, the shear and the rotation that give the first three rows in Maya's order. Flattened rows give no shear,
/// and the scale and rotation of `ScaleFromMatrix` and `RotationFromMatrix`.
void FactorMatrix(const MMatrix& matrix, MVector& scale, MVector& shear, MQuaternion& rotation);

/// The scale alone, without what a shear adds to the rows' lengths: that of `FactorMatrix`, as lengths. Where nothing
/// shears, the lengths of the rows.
MVector ScaleWithoutShear(const MMatrix& matrix);

MVector TranslationFromMatrix(const MMatrix& matrix);

/// The world matrix that a transform's own matrix is placed in: its parent's, or else the world's.
MMatrix WorldAbove(const MMatrix& parentWorld, bool placedInParent);

/// The transform's matrix within `WorldAbove`, taken from world matrices.
MMatrix MatrixBelow(const MMatrix& world, const MMatrix& parentWorld, bool placedInParent);

MVector MultiplyByAxis(const MVector& vector, const MVector& factors);
MVector Absolute(const MVector& vector);
/// 1 or -1 by component; 0 counts as 1.
MVector SignOf(const MVector& vector);

/// Whether the matrix does no more than scale each axis by its factor, but for the rounding of floats.
bool ScalesAlongAxes(const MMatrix& matrix, const MVector& factors);

/// Whether the first three rows span no volume, or one too small to invert soundly.
bool IsSingular(const MMatrix& matrix);

MMatrix Translation(const MVector& offset);
MMatrix Scaling(const MVector& scale);
/// Shear xy, xz and yz, in Maya's rows.
MMatrix Shearing(const MVector& shear);

/// Whether two unit quaternions are within about five degrees of being the same rotation.
bool QuaternionsNearlyEqual(const MQuaternion& a, const MQuaternion& b);

} // namespace ZVK
