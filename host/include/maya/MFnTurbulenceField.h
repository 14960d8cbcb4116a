/*
 * Adds the frequency of the noise to the queries inherited from MFnField, for fields served as
 * kTurbulence.
 */
#pragma once

#include <maya/MFnField.h>

/// A field of noise.
class MFnTurbulenceField : public MFnField
{
public:
    MFnTurbulenceField() { Serve("MFnTurbulenceField", MFn::kTurbulence); }
    MFnTurbulenceField(const MObject& object, MStatus* status = nullptr) : MFnTurbulenceField()
    {
        Attach(object, status);
    }

    double frequency(MStatus* status = nullptr) const;
};
