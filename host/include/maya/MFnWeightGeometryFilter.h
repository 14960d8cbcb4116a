#pragma once

#include <maya/MFloatArray.h>
#include <maya/MFnGeometryFilter.h>

/// A deformer with one weight for each point.
class MFnWeightGeometryFilter : public MFnGeometryFilter
{
public:
    MFnWeightGeometryFilter() { Serve("MFnWeightGeometryFilter", MFn::kWeightGeometryFilt); }
    MFnWeightGeometryFilter(const MObject& object, MStatus* status = nullptr) : MFnWeightGeometryFilter()
    {
        Attach(object, status);
    }

    /// In the order of the component's points, or of all points for a null component.
    MStatus getWeights(const MDagPath& path, const MObject& component, MFloatArray& weights) const;
};
