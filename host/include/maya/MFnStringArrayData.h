/*
 * Attaches to an object of kind kStringArrayData and returns its strings by value as an
 * MStringArray.
 */
#pragma once

#include <maya/MFnData.h>
#include <maya/MStringArray.h>

/// The strings in a plug.
class MFnStringArrayData : public MFnData
{
public:
    MFnStringArrayData() { Serve("MFnStringArrayData", MFn::kStringArrayData); }
    MFnStringArrayData(const MObject& object, MStatus* status = nullptr) : MFnStringArrayData()
    {
        Attach(object, status);
    }

    MStringArray array(MStatus* status = nullptr) const;
};
