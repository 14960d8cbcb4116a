#pragma once

#include <maya/MFnField.h>

/// A field that accelerates all masses alike.
class MFnGravityField : public MFnField
{
public:
    MFnGravityField() { Serve("MFnGravityField", MFn::kGravity); }
    MFnGravityField(const MObject& object, MStatus* status = nullptr) : MFnGravityField() { Attach(object, status); }

    MVector direction(MStatus* status = nullptr) const;
};
