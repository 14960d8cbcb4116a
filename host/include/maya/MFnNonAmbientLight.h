/*
 * Adds the decay rate, passed as a plain short, to the MFnLight queries, and serves as the base of
 * MFnNonExtendedLight.
 */
#pragma once

#include <maya/MFnLight.h>

/// A light that fades with distance.
class MFnNonAmbientLight : public MFnLight
{
public:
    MFnNonAmbientLight() { Serve("MFnNonAmbientLight", MFn::kNonAmbientLight); }
    MFnNonAmbientLight(const MObject& object, MStatus* status = nullptr) : MFnNonAmbientLight()
    {
        Attach(object, status);
    }

    short decayRate(MStatus* status = nullptr) const;
};
