/*
 * Attaches to an object of kind kPointArrayData and returns its points by value as an MPointArray.
 */
#pragma once

#include <maya/MFnData.h>
#include <maya/MPointArray.h>

/// The points in a plug.
class MFnPointArrayData : public MFnData
{
public:
    MFnPointArrayData() { Serve("MFnPointArrayData", MFn::kPointArrayData); }
    MFnPointArrayData(const MObject& object, MStatus* status = nullptr) : MFnPointArrayData()
    {
        Attach(object, status);
    }

    MPointArray array(MStatus* status = nullptr) const;
};
