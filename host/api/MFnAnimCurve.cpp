/*
 * Answers queries on animation curves: type, infinity, keys, tangents and evaluation. Each query
 * gets its data through CurveOf(), and those that deal with the input axis ask FollowsTime()
 * whether it is time or a driver's value.
 */
#include <host/Call.h>
#include <host/Curve.h>

#include <cmath>

using namespace host;

namespace
{

const Curve& CurveOf(const Node& node)
{
    // Static so that the returned reference stays valid; a node without a curve then reads as one
    // with no keys.
    static const Curve withoutKeys;
    const Curve* curve = node.Find<Curve>();
    return curve ? *curve : withoutKeys;
}

bool FollowsTime(const Node& node)
{
    // Relies on the four time-driven kinds standing next to each other in MFn::Type.
    return node.Kind() >= MFn::kAnimCurveTimeToAngular && node.Kind() <= MFn::kAnimCurveTimeToUnitless;
}

} // namespace

MFnAnimCurve::AnimCurveType MFnAnimCurve::animCurveType(MStatus* status) const
{
    return Query("MFnAnimCurve::animCurveType", *this, status, [](Node& node) {
        // Relies on both enumerations listing the curve kinds in the same order:
        // kAnimCurveTimeToTime is 2 past the first kind and gives kAnimCurveTT, which is 2.
        const int type = node.Kind() - MFn::kAnimCurveTimeToAngular;
        return type < 0 ? kAnimCurveUnknown : static_cast<AnimCurveType>(type);
    });
}

MFnAnimCurve::InfinityType MFnAnimCurve::preInfinityType(MStatus* status) const
{
    return Query("MFnAnimCurve::preInfinityType", *this, status, [](Node& node) { return CurveOf(node).preInfinity; });
}

MFnAnimCurve::InfinityType MFnAnimCurve::postInfinityType(MStatus* status) const
{
    return Query("MFnAnimCurve::postInfinityType", *this, status,
                 [](Node& node) { return CurveOf(node).postInfinity; });
}

unsigned MFnAnimCurve::numKeys(MStatus* status) const
{
    return Query("MFnAnimCurve::numKeys", *this, status,
                 [](Node& node) { return static_cast<unsigned>(CurveOf(node).keys.size()); });
}

MTime MFnAnimCurve::time(unsigned index, MStatus* status) const
{
    return Query("MFnAnimCurve::time", *this, status, [&](Node& node) {
        const Curve& curve = CurveOf(node);
        // A curve driven by a value fails even for a valid index, because its key inputs are not
        // times.
        if (!Require(status, index < curve.keys.size() && FollowsTime(node)))
            return MTime();
        // Keys are stored in the curve's unit and returned in the UI's: frame 24 at 24 fps becomes
        // frame 30 in a 30 fps UI.
        return MTime(MTime(curve.keys[index].input, curve.unit).as(MTime::uiUnit()), MTime::uiUnit());
    });
}

double MFnAnimCurve::value(unsigned index, MStatus* status) const
{
    return Query("MFnAnimCurve::value", *this, status, [&](Node& node) {
        const Curve& curve = CurveOf(node);
        return Require(status, index < curve.keys.size()) ? curve.keys[index].value : 0.0;
    });
}

MStatus MFnAnimCurve::getTangent(unsigned index, float& x, float& y, bool inTangent) const
{
    return Perform("MFnAnimCurve::getTangent", *this, [&](Node& node) {
        const Curve& curve = CurveOf(node);
        if (index >= curve.keys.size())
            return MS::kInvalidParameter;
        // The slope is per frame of the curve's unit, or per unit of a driver's value.
        const double run = FollowsTime(node) ? MTime(1.0, curve.unit).as(MTime::kSeconds) : 1.0;
        const double rise = inTangent ? curve.keys[index].inSlope : curve.keys[index].outSlope;
        // Scales the tangent to unit length. At 24 fps the run is 1/24 second, so a slope of 1/24
        // per frame gives x and y of about 0.707. The run is above zero, so the length is too.
        const double length = std::hypot(run, rise);
        x = static_cast<float>(run / length);
        y = static_cast<float>(rise / length);
        return MS::kSuccess;
    });
}

MStatus MFnAnimCurve::evaluate(const MTime& at, MTime& value) const
{
    return Perform("MFnAnimCurve::evaluate", *this, [&](Node& node) {
        if (node.Kind() != MFn::kAnimCurveTimeToTime)
            return MS::kInvalidParameter;
        const Curve& curve = CurveOf(node);
        // The input is converted to the curve's unit first, and the result is taken to be in that
        // unit as well.
        value = MTime(curve.Evaluate(at.as(curve.unit)), curve.unit);
        return MS::kSuccess;
    });
}
