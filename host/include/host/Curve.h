#pragma once

#include <maya/MFnAnimCurve.h>

#include <vector>

namespace host
{

/// The keys of an animation curve, stored on its node and joined by cubic pieces.
struct Curve
{
    /// The input is in frames of `unit`, or it is the driver's value. Slopes are per unit of input.
    struct Key
    {
        double input = 0.0;
        double value = 0.0;
        double inSlope = 0.0;
        double outSlope = 0.0;
    };

    /// 0 without keys.
    double Evaluate(double input) const;

    std::vector<Key> keys;  ///< by rising input
    bool isStepped = false; ///< each value holds until the next key
    MTime::Unit unit = MTime::kFilm;
    MFnAnimCurve::InfinityType preInfinity = MFnAnimCurve::kConstant;
    MFnAnimCurve::InfinityType postInfinity = MFnAnimCurve::kConstant;
};

} // namespace host
