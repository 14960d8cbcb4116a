#pragma once

#include <maya/MFnTransform.h>

/// The ends of an IK chain, and how it is solved.
class MFnIkHandle : public MFnTransform
{
public:
    enum Stickiness
    {
        kStickyOff,
        kStickyOn,
        kSuperSticky
    };

    MFnIkHandle() { Serve("MFnIkHandle", MFn::kIkHandle); }
    MFnIkHandle(const MObject& object, MStatus* status = nullptr) : MFnIkHandle() { Attach(object, status); }

    /// These fail when nothing is connected.
    MStatus getStartJoint(MDagPath& joint) const;
    MStatus getEffector(MDagPath& effector) const;
    MObject solver(MStatus* status = nullptr) const;

    unsigned priority(MStatus* status = nullptr) const;
    double weight(MStatus* status = nullptr) const;
    double poWeight(MStatus* status = nullptr) const;
    Stickiness stickiness(MStatus* status = nullptr) const;
};
