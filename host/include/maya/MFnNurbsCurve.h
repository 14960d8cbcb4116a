#pragma once

#include <maya/MDoubleArray.h>
#include <maya/MFnDagNode.h>
#include <maya/MPointArray.h>

/// A curve shape, or a curve of a trim edge. It does not attach to a shape that was never given a curve.
class MFnNurbsCurve : public MFnDagNode
{
public:
    enum Form
    {
        kInvalid,
        kOpen,
        kClosed,
        kPeriodic
    };

    MFnNurbsCurve() { Serve("MFnNurbsCurve", Accepts); }
    MFnNurbsCurve(const MObject& object, MStatus* status = nullptr) : MFnNurbsCurve() { Attach(object, status); }

    int degree(MStatus* status = nullptr) const;
    int numCVs(MStatus* status = nullptr) const;
    Form form(MStatus* status = nullptr) const;
    MStatus getKnots(MDoubleArray& knots) const;
    /// Object space only.
    MStatus getCVs(MPointArray& cvs, MSpace::Space space = MSpace::kObject) const;

private:
    static bool Accepts(const MObject& object);
};
