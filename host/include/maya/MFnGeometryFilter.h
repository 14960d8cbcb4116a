#pragma once

#include <maya/MFnDependencyNode.h>

/// What all deformers share.
class MFnGeometryFilter : public MFnDependencyNode
{
public:
    MFnGeometryFilter() { Serve("MFnGeometryFilter", MFn::kGeometryFilt); }
    MFnGeometryFilter(const MObject& object, MStatus* status = nullptr) : MFnGeometryFilter()
    {
        Attach(object, status);
    }

    float envelope(MStatus* status = nullptr) const;
    MStatus setEnvelope(float envelope);
};
