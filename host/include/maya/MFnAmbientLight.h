/*
 * Reads an ambient light's own values. It builds on MFnLight directly, without the
 * MFnNonExtendedLight that directional and area lights go through.
 */
#pragma once

#include <maya/MFnLight.h>

/// A light that comes from all sides.
class MFnAmbientLight : public MFnLight
{
public:
    MFnAmbientLight() { Serve("MFnAmbientLight", MFn::kAmbientLight); }
    MFnAmbientLight(const MObject& object, MStatus* status = nullptr) : MFnAmbientLight() { Attach(object, status); }

    float ambientShade(MStatus* status = nullptr) const;
    bool castSoftShadows(MStatus* status = nullptr) const;
    float shadowRadius(MStatus* status = nullptr) const;
};
