/*
 * Reads a camera's kind of projection, its clipping planes and its angles of view.
 */
#pragma once

#include <maya/MFnDagNode.h>

/// A camera's projection.
class MFnCamera : public MFnDagNode
{
public:
    MFnCamera() { Serve("MFnCamera", MFn::kCamera); }
    MFnCamera(const MObject& object, MStatus* status = nullptr) : MFnCamera() { Attach(object, status); }
    // Keeps the given path, so getPath answers with this instance; after the MObject constructor
    // it answers with the node's first path.
    MFnCamera(const MDagPath& path, MStatus* status = nullptr) : MFnCamera() { Attach(path, status); }

    bool isOrtho(MStatus* status = nullptr) const;
    double aspectRatio(MStatus* status = nullptr) const;
    double nearClippingPlane(MStatus* status = nullptr) const;
    double farClippingPlane(MStatus* status = nullptr) const;
    /// In radians.
    double horizontalFieldOfView(MStatus* status = nullptr) const;
    double verticalFieldOfView(MStatus* status = nullptr) const;
};
