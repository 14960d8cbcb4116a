/*
 * Gives const access to a plug's matrix.
 */
#pragma once

#include <maya/MFnData.h>
#include <maya/MMatrix.h>

/// The matrix in a plug.
class MFnMatrixData : public MFnData
{
public:
    MFnMatrixData() { Serve("MFnMatrixData", MFn::kMatrixData); }
    MFnMatrixData(const MObject& object, MStatus* status = nullptr) : MFnMatrixData() { Attach(object, status); }

    // Returns a reference, so copy the matrix if you need a value of your own.
    const MMatrix& matrix(MStatus* status = nullptr) const;
};
