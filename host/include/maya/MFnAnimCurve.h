#pragma once

#include <maya/MFnDependencyNode.h>
#include <maya/MTime.h>

/// The keys of an animation curve.
class MFnAnimCurve : public MFnDependencyNode
{
public:
    enum AnimCurveType
    {
        kAnimCurveTA,
        kAnimCurveTL,
        kAnimCurveTT,
        kAnimCurveTU,
        kAnimCurveUA,
        kAnimCurveUL,
        kAnimCurveUT,
        kAnimCurveUU,
        kAnimCurveUnknown
    };

    enum InfinityType
    {
        kConstant = 0,
        kLinear = 1,
        kCycle = 3,
        kCycleRelative = 4,
        kOscillate = 5
    };

    MFnAnimCurve() { Serve("MFnAnimCurve", MFn::kAnimCurve); }
    MFnAnimCurve(const MObject& object, MStatus* status = nullptr) : MFnAnimCurve() { Attach(object, status); }

    AnimCurveType animCurveType(MStatus* status = nullptr) const;
    InfinityType preInfinityType(MStatus* status = nullptr) const;
    InfinityType postInfinityType(MStatus* status = nullptr) const;

    unsigned numKeys(MStatus* status = nullptr) const;
    /// Fails on a curve whose input is not time.
    MTime time(unsigned index, MStatus* status = nullptr) const;
    double value(unsigned index, MStatus* status = nullptr) const;
    /// A vector of length 1 along the curve at the key, x in seconds (in the driver's unit for a curve whose input is
    /// not time) and y in value. Both sides of a key whose tangents are not broken give the same.
    MStatus getTangent(unsigned index, float& x, float& y, bool inTangent) const;
    /// For curves from time to time.
    MStatus evaluate(const MTime& at, MTime& value) const;
};
