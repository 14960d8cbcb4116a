/*
 * Reads the cone, barn doors and decay regions of a spot light, beside the shadow and decay
 * queries of its bases.
 */
#pragma once

#include <maya/MFnNonExtendedLight.h>

/// A cone of light. Its angles are in radians.
class MFnSpotLight : public MFnNonExtendedLight
{
public:
    // Picks the side for barnDoorAngle.
    enum MBarnDoor
    {
        kLeft,
        kRight,
        kTop,
        kBottom
    };

    // Picks the region for startDistance and endDistance; pass the same value to both to get one
    // region's range.
    enum MDecayRegion
    {
        kFirst,
        kSecond,
        kThird
    };

    MFnSpotLight() { Serve("MFnSpotLight", MFn::kSpotLight); }
    MFnSpotLight(const MObject& object, MStatus* status = nullptr) : MFnSpotLight() { Attach(object, status); }

    double coneAngle(MStatus* status = nullptr) const;
    double penumbraAngle(MStatus* status = nullptr) const;
    double dropOff(MStatus* status = nullptr) const;
    bool barnDoors(MStatus* status = nullptr) const;
    double barnDoorAngle(MBarnDoor door, MStatus* status = nullptr) const;
    bool useDecayRegions(MStatus* status = nullptr) const;
    double startDistance(MDecayRegion region, MStatus* status = nullptr) const;
    double endDistance(MDecayRegion region, MStatus* status = nullptr) const;
};
