/*
 * Reads the colours, intensity and illumination switches that lights have in common. Constructing
 * a derived light runs this constructor first, and the derived one then calls Serve again with its
 * narrower kind.
 */
#pragma once

#include <maya/MColor.h>
#include <maya/MFnDagNode.h>

/// What every light has.
class MFnLight : public MFnDagNode
{
public:
    MFnLight() { Serve("MFnLight", MFn::kLight); }
    MFnLight(const MObject& object, MStatus* status = nullptr) : MFnLight() { Attach(object, status); }

    MColor color(MStatus* status = nullptr) const;
    float intensity(MStatus* status = nullptr) const;
    MColor shadowColor(MStatus* status = nullptr) const;
    bool lightAmbient(MStatus* status = nullptr) const;
    bool lightDiffuse(MStatus* status = nullptr) const;
    bool lightSpecular(MStatus* status = nullptr) const;
};
