/*
 * Adds highlight size and roughness to the Lambert base; it is a sibling of MFnPhongShader, not
 * derived from it, so cosPower is absent here.
 */
#pragma once

#include <maya/MFnLambertShader.h>

/// A Phong E material's highlight.
class MFnPhongEShader : public MFnLambertShader
{
public:
    MFnPhongEShader() { Serve("MFnPhongEShader", MFn::kPhongExplorer); }
    MFnPhongEShader(const MObject& object, MStatus* status = nullptr) : MFnPhongEShader() { Attach(object, status); }

    float highlightSize(MStatus* status = nullptr) const;
    float roughness(MStatus* status = nullptr) const;
};
