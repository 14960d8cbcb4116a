/*
 * Adds the push direction, returned by value as a vector, to the queries inherited from MFnField.
 */
#pragma once

#include <maya/MFnField.h>

/// A field that pushes one way.
class MFnUniformField : public MFnField
{
public:
    MFnUniformField() { Serve("MFnUniformField", MFn::kUniform); }
    MFnUniformField(const MObject& object, MStatus* status = nullptr) : MFnUniformField() { Attach(object, status); }

    MVector direction(MStatus* status = nullptr) const;
};
