#pragma once

#include <maya/MFnNonExtendedLight.h>

/// A light that shines from one point.
class MFnPointLight : public MFnNonExtendedLight
{
public:
    MFnPointLight() { Serve("MFnPointLight", MFn::kPointLight); }
    MFnPointLight(const MObject& object, MStatus* status = nullptr) : MFnPointLight() { Attach(object, status); }
};
