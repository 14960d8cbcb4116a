/*
 * Reads what shapes an anisotropic material's highlight, on top of what MFnLambertShader offers.
 */
#pragma once

#include <maya/MColor.h>
#include <maya/MFnLambertShader.h>

/// The grooves of an anisotropic material.
class MFnAnisotropyShader : public MFnLambertShader
{
public:
    MFnAnisotropyShader() { Serve("MFnAnisotropyShader", MFn::kAnisotropy); }
    MFnAnisotropyShader(const MObject& object, MStatus* status = nullptr) : MFnAnisotropyShader()
    {
        // Must follow the delegation to the default constructor: only then has Serve replaced the
        // base's kind with kAnisotropy, against which the object is to be judged.
        Attach(object, status);
    }

    MColor tangentUCamera(MStatus* status = nullptr) const;
    MColor tangentVCamera(MStatus* status = nullptr) const;
    float correlationX(MStatus* status = nullptr) const;
    float correlationY(MStatus* status = nullptr) const;
    float roughness(MStatus* status = nullptr) const;
    float rotateAngle(MStatus* status = nullptr) const;
    float refractiveIndex(MStatus* status = nullptr) const;
    bool anisotropicReflectivity(MStatus* status = nullptr) const;
};
