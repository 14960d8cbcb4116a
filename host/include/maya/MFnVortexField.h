#pragma once

#include <maya/MFnField.h>

/// A field that whirls about an axis.
class MFnVortexField : public MFnField
{
public:
    MFnVortexField() { Serve("MFnVortexField", MFn::kVortex); }
    MFnVortexField(const MObject& object, MStatus* status = nullptr) : MFnVortexField() { Attach(object, status); }

    MVector axis(MStatus* status = nullptr) const;
};
