/*
 * Reads a list of doubles from the data object of a plug, so it attaches to that object and not to
 * a node.
 */
#pragma once

#include <maya/MDoubleArray.h>
#include <maya/MFnData.h>

/// The numbers in a plug.
class MFnDoubleArrayData : public MFnData
{
public:
    MFnDoubleArrayData() { Serve("MFnDoubleArrayData", MFn::kDoubleArrayData); }
    MFnDoubleArrayData(const MObject& object, MStatus* status = nullptr) : MFnDoubleArrayData()
    {
        Attach(object, status);
    }

    MDoubleArray array(MStatus* status = nullptr) const;
};
