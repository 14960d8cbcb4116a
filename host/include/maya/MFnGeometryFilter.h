#pragma once

#include <maya/MDagPath.h>
#include <maya/MFnDependencyNode.h>
#include <maya/MObjectArray.h>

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

    unsigned numOutputConnections(MStatus* status = nullptr) const;
    /// The logical index of an element of "outputGeometry", from its position among the connected ones.
    unsigned indexForOutputConnection(unsigned connection, MStatus* status = nullptr) const;
    /// The logical index of the element of "outputGeometry" whose chain ends at the shape; fails for another shape.
    unsigned indexForOutputShape(const MObject& shape, MStatus* status = nullptr) const;
    /// The shape at the end of the chain that this element of "outputGeometry" feeds.
    MStatus getPathAtIndex(unsigned index, MDagPath& path) const;
    MStatus getOutputGeometry(MObjectArray& shapes) const;
    /// The set of the deformed points; fails when there is none.
    MObject deformerSet(MStatus* status = nullptr) const;
};
