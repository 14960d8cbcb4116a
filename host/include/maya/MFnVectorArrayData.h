/*
 * Attaches to an object of kind kVectorArrayData and returns its vectors by value as an
 * MVectorArray.
 */
#pragma once

#include <maya/MFnData.h>
#include <maya/MVectorArray.h>

/// The vectors in a plug.
class MFnVectorArrayData : public MFnData
{
public:
    MFnVectorArrayData() { Serve("MFnVectorArrayData", MFn::kVectorArrayData); }
    MFnVectorArrayData(const MObject& object, MStatus* status = nullptr) : MFnVectorArrayData()
    {
        Attach(object, status);
    }

    MVectorArray array(MStatus* status = nullptr) const;
};
