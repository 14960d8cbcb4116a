#pragma once

#include <maya/MFnNonExtendedLight.h>

/// A light that shines from a rectangle.
class MFnAreaLight : public MFnNonExtendedLight
{
public:
    MFnAreaLight() { Serve("MFnAreaLight", MFn::kAreaLight); }
    MFnAreaLight(const MObject& object, MStatus* status = nullptr) : MFnAreaLight() { Attach(object, status); }
};
