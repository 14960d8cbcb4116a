/*
 * Adds depth map and soft shadow settings to the decay and colour queries of its light bases.
 */
#pragma once

#include <maya/MFnNonAmbientLight.h>

/// The shadows of a light that has a source.
class MFnNonExtendedLight : public MFnNonAmbientLight
{
public:
    // The base constructors have already called Serve with kLight and then kNonAmbientLight, so
    // the call with kNonExtendedLight comes last.
    MFnNonExtendedLight() { Serve("MFnNonExtendedLight", MFn::kNonExtendedLight); }
    MFnNonExtendedLight(const MObject& object, MStatus* status = nullptr) : MFnNonExtendedLight()
    {
        Attach(object, status);
    }

    bool useDepthMapShadows(MStatus* status = nullptr) const;
    bool castSoftShadows(MStatus* status = nullptr) const;
    float shadowRadius(MStatus* status = nullptr) const;
    short depthMapFilterSize(MStatus* status = nullptr) const;
    short depthMapResolution(MStatus* status = nullptr) const;
    float depthMapBias(MStatus* status = nullptr) const;
};
