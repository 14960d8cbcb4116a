#pragma once

#include <maya/MMatrix.h>

/// A transform's local matrix.
class MTransformationMatrix
{
public:
    enum RotationOrder
    {
        kInvalid,
        kXYZ,
        kYZX,
        kZXY,
        kXZY,
        kYXZ,
        kZYX,
        kLast
    };

    MTransformationMatrix() = default;
    MTransformationMatrix(const MMatrix& matrix) : m_matrix(matrix) {}

    MMatrix asMatrix() const { return m_matrix; }

private:
    MMatrix m_matrix;
};
