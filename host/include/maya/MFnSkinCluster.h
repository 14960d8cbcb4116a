#pragma once

#include <maya/MDagPathArray.h>
#include <maya/MFnGeometryFilter.h>

/// The influences of a skin.
class MFnSkinCluster : public MFnGeometryFilter
{
public:
    MFnSkinCluster() { Serve("MFnSkinCluster", MFn::kSkinClusterFilter); }
    MFnSkinCluster(const MObject& object, MStatus* status = nullptr) : MFnSkinCluster() { Attach(object, status); }

    /// The nodes that feed the elements of "matrix"; fails when there is none.
    unsigned influenceObjects(MDagPathArray& paths, MStatus* status = nullptr) const;
};
