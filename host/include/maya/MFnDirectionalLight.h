/*
 * Reads a directional light, adding the angle that softens its shadows to what MFnNonExtendedLight
 * offers.
 */
#pragma once

#include <maya/MFnNonExtendedLight.h>

/// A light of parallel rays.
class MFnDirectionalLight : public MFnNonExtendedLight
{
public:
    MFnDirectionalLight() { Serve("MFnDirectionalLight", MFn::kDirectionalLight); }
    MFnDirectionalLight(const MObject& object, MStatus* status = nullptr) : MFnDirectionalLight()
    {
        Attach(object, status);
    }

    float shadowAngle(MStatus* status = nullptr) const;
};
