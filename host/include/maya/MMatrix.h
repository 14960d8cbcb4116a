#pragma once

/// A 4x4 matrix for row vectors: `a * b` applies a first, and row 3 holds the translation.
class MMatrix
{
public:
    MMatrix() = default;
    MMatrix(const double values[4][4]);

    double* operator[](unsigned row) { return matrix[row]; }
    const double* operator[](unsigned row) const { return matrix[row]; }
    double operator()(unsigned row, unsigned column) const { return matrix[row][column]; }

    MMatrix operator*(const MMatrix& other) const;
    MMatrix& operator*=(const MMatrix& other) { return *this = *this * other; }
    /// The identity for a matrix that has no inverse.
    MMatrix inverse() const;
    bool isEquivalent(const MMatrix& other, double tolerance = 1.0e-10) const;

    static const MMatrix identity;

    double matrix[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
};
