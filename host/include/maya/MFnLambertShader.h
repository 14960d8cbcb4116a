#pragma once

#include <maya/MFnDependencyNode.h>

/// A matt material, and the base of the shiny ones.
class MFnLambertShader : public MFnDependencyNode
{
public:
    MFnLambertShader() { Serve("MFnLambertShader", MFn::kLambert); }
    MFnLambertShader(const MObject& object, MStatus* status = nullptr) : MFnLambertShader() { Attach(object, status); }
};
