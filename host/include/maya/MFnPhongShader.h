#pragma once

#include <maya/MFnDependencyNode.h>

/// The highlight of a phong shader.
class MFnPhongShader : public MFnDependencyNode
{
public:
    MFnPhongShader() { Serve("MFnPhongShader", MFn::kPhong); }
    MFnPhongShader(const MObject& object, MStatus* status = nullptr) : MFnPhongShader() { Attach(object, status); }

    float cosPower(MStatus* status = nullptr) const;
};
