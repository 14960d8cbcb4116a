#pragma once

#include <maya/MDagPathArray.h>
#include <maya/MFloatArray.h>
#include <maya/MFnGeometryFilter.h>

/// The influences of a skin, and their weights.
class MFnSkinCluster : public MFnGeometryFilter
{
public:
    MFnSkinCluster() { Serve("MFnSkinCluster", MFn::kSkinClusterFilter); }
    MFnSkinCluster(const MObject& object, MStatus* status = nullptr) : MFnSkinCluster() { Attach(object, status); }

    /// The nodes that feed the elements of "matrix"; fails when there is none.
    unsigned influenceObjects(MDagPathArray& paths, MStatus* status = nullptr) const;
    /// A row of `influenceCount` weights for each point, one per influence; that of a point that is not bound holds
    /// only zeros.
    MStatus getWeights(const MDagPath& path, const MObject& component, MFloatArray& weights, unsigned& influenceCount);
};
