/*
 * Adds the cosine power of the highlight to the Lambert base, for nodes served as kPhong.
 */
#pragma once

#include <maya/MFnLambertShader.h>

/// A Phong material's highlight.
class MFnPhongShader : public MFnLambertShader
{
public:
    MFnPhongShader() { Serve("MFnPhongShader", MFn::kPhong); }
    MFnPhongShader(const MObject& object, MStatus* status = nullptr) : MFnPhongShader() { Attach(object, status); }

    float cosPower(MStatus* status = nullptr) const;
};
