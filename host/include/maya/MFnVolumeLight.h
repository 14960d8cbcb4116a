/*
 * Adds the arc, cone end radius and two ramps to a point light.
 */
#pragma once

#include <maya/MFnPointLight.h>
#include <maya/MRampAttribute.h>

/// A light that fills a volume.
class MFnVolumeLight : public MFnPointLight
{
public:
    MFnVolumeLight() { Serve("MFnVolumeLight", MFn::kVolumeLight); }
    MFnVolumeLight(const MObject& object, MStatus* status = nullptr) : MFnVolumeLight() { Attach(object, status); }

    float arc(MStatus* status = nullptr) const;
    float coneEndRadius(MStatus* status = nullptr) const;
    // Both ramp methods are non-const, so they cannot be called through a const function set.
    MRampAttribute colorRamp(MStatus* status = nullptr);
    MRampAttribute penumbraRamp(MStatus* status = nullptr);
};
