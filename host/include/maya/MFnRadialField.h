#pragma once

#include <maya/MFnField.h>

/// A field that pushes away from its centre.
class MFnRadialField : public MFnField
{
public:
    MFnRadialField() { Serve("MFnRadialField", MFn::kRadial); }
    MFnRadialField(const MObject& object, MStatus* status = nullptr) : MFnRadialField() { Attach(object, status); }

    double radialType(MStatus* status = nullptr) const;
};
