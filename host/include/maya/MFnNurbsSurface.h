#pragma once

#include <maya/MDoubleArray.h>
#include <maya/MFnDagNode.h>
#include <maya/MObjectArray.h>
#include <maya/MPointArray.h>

/// A surface and its trims. It does not attach to a shape that was never given a surface.
class MFnNurbsSurface : public MFnDagNode
{
public:
    enum Form
    {
        kInvalid,
        kOpen,
        kClosed,
        kPeriodic
    };

    enum BoundaryType
    {
        kInvalidBoundary,
        kOuter,
        kInner,
        kSegment,
        kClosedSegment
    };

    MFnNurbsSurface() { Serve("MFnNurbsSurface", Accepts); }
    MFnNurbsSurface(const MObject& object, MStatus* status = nullptr) : MFnNurbsSurface() { Attach(object, status); }

    int degreeU(MStatus* status = nullptr) const;
    int degreeV(MStatus* status = nullptr) const;
    int numCVsInU(MStatus* status = nullptr) const;
    int numCVsInV(MStatus* status = nullptr) const;
    Form formInU(MStatus* status = nullptr) const;
    Form formInV(MStatus* status = nullptr) const;
    MStatus getKnotsInU(MDoubleArray& knots) const;
    MStatus getKnotsInV(MDoubleArray& knots) const;
    /// Object space only.
    MStatus getCVs(MPointArray& cvs, MSpace::Space space = MSpace::kObject) const;

    bool isTrimmedSurface(MStatus* status = nullptr) const;
    unsigned numRegions(MStatus* status = nullptr) const;
    unsigned numBoundaries(unsigned region, MStatus* status = nullptr);
    BoundaryType boundaryType(unsigned region, unsigned boundary, MStatus* status = nullptr);
    unsigned numEdges(unsigned region, unsigned boundary, MStatus* status = nullptr);
    /// The edge's curves, in the surface's u and v or in its own space.
    MObjectArray edge(unsigned region, unsigned boundary, unsigned edge, bool parametric = false,
                      MStatus* status = nullptr);

private:
    static bool Accepts(const MObject& object);
};
