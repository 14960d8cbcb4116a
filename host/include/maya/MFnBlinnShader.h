/*
 * Reads the two values that set the size and falloff of a Blinn highlight; everything else comes
 * from MFnLambertShader.
 */
#pragma once

#include <maya/MFnLambertShader.h>

/// A Blinn material's highlight.
class MFnBlinnShader : public MFnLambertShader
{
public:
    MFnBlinnShader() { Serve("MFnBlinnShader", MFn::kBlinn); }
    MFnBlinnShader(const MObject& object, MStatus* status = nullptr) : MFnBlinnShader() { Attach(object, status); }

    float eccentricity(MStatus* status = nullptr) const;
    float specularRollOff(MStatus* status = nullptr) const;
};
