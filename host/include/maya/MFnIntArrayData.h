/*
 * Attaches to an object of kind kIntArrayData and returns its integers by value as an MIntArray.
 */
#pragma once

#include <maya/MFnData.h>
#include <maya/MIntArray.h>

/// The integers in a plug.
class MFnIntArrayData : public MFnData
{
public:
    MFnIntArrayData() { Serve("MFnIntArrayData", MFn::kIntArrayData); }
    MFnIntArrayData(const MObject& object, MStatus* status = nullptr) : MFnIntArrayData() { Attach(object, status); }

    MIntArray array(MStatus* status = nullptr) const;
};
