/*
 * Reads the separate speeds that make up a volume field's flow, together with its turbulence. Each
 * query is const and reports its outcome through the optional status.
 */
#pragma once

#include <maya/MFnField.h>

/// A flow along, around and away from the axis of a volume.
class MFnVolumeAxisField : public MFnField
{
public:
    MFnVolumeAxisField() { Serve("MFnVolumeAxisField", MFn::kVolumeAxis); }
    MFnVolumeAxisField(const MObject& object, MStatus* status = nullptr) : MFnVolumeAxisField()
    {
        Attach(object, status);
    }

    MVector direction(MStatus* status = nullptr) const;
    double directionalSpeed(MStatus* status = nullptr) const;
    bool invertAttenuation(MStatus* status = nullptr) const;
    double speedAlongAxis(MStatus* status = nullptr) const;
    double speedAroundAxis(MStatus* status = nullptr) const;
    // Kept apart from speedAwayFromCenter: this one concerns distance from a line, the other
    // distance from a point.
    double speedAwayFromAxis(MStatus* status = nullptr) const;
    double speedAwayFromCenter(MStatus* status = nullptr) const;
    double turbulence(MStatus* status = nullptr) const;
    double turbulenceSpeed(MStatus* status = nullptr) const;
    // Frequency and offset are vectors, with a component per axis, while the turbulence strength
    // and speed are single numbers.
    MVector turbulenceFrequency(MStatus* status = nullptr) const;
    MVector turbulenceOffset(MStatus* status = nullptr) const;
    double detailTurbulence(MStatus* status = nullptr) const;
};
