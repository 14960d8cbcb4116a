/*
 * Reads the settings that an air field has beyond those that MFnField reads for all fields.
 */
#pragma once

#include <maya/MFnField.h>

/// A field of moving air.
class MFnAirField : public MFnField
{
public:
    // Base constructors run first, so this Serve comes after the one in MFnField and narrows the
    // accepted kind to kAir.
    MFnAirField() { Serve("MFnAirField", MFn::kAir); }
    MFnAirField(const MObject& object, MStatus* status = nullptr) : MFnAirField() { Attach(object, status); }

    MVector direction(MStatus* status = nullptr) const;
    double speed(MStatus* status = nullptr) const;
    double inheritVelocity(MStatus* status = nullptr) const;
    bool inheritRotation(MStatus* status = nullptr) const;
    bool componentOnly(MStatus* status = nullptr) const;
    double spread(MStatus* status = nullptr) const;
    bool enableSpread(MStatus* status = nullptr) const;
};
