/*
 * Evaluates an animation curve. Evaluate first deals with inputs outside the keys, either
 * extending a line or folding the input back into their range, and then Interpolate finds the keys
 * on either side for Hermite to blend. The keys must be sorted by input.
 */
#include <host/Curve.h>

#include <algorithm>
#include <cmath>

namespace host
{
namespace
{

// Slopes are per unit of input, hence the factor span. Between values 0 and 10 with flat slopes, t
// = 0.25 gives 1.5625.
double Hermite(const Curve::Key& from, const Curve::Key& to, double input)
{
    const double span = to.input - from.input;
    const double t = (input - from.input) / span;
    const double s = 1.0 - t;
    return from.value + (to.value - from.value) * t * t * (3.0 - 2.0 * t) +
           span * t * s * (from.outSlope * s - to.inSlope * t);
}

/// The first or last value outside the keys.
double Interpolate(const Curve& curve, double input)
{
    // Finds the first key strictly after the input, so the span given to Hermite is never zero.
    const auto next = std::upper_bound(curve.keys.begin(), curve.keys.end(), input,
                                       [](double at, const Curve::Key& key) { return at < key.input; });
    if (next == curve.keys.begin())
        return next->value;
    const Curve::Key& previous = *(next - 1);
    return next == curve.keys.end() || curve.isStepped ? previous.value : Hermite(previous, *next, input);
}

} // namespace

double Curve::Evaluate(double input) const
{
    if (keys.empty())
        return 0.0;

    const Key& first = keys.front();
    const Key& last = keys.back();
    const bool isBefore = input < first.input;
    const auto infinity = isBefore ? preInfinity : input > last.input ? postInfinity : MFnAnimCurve::kConstant;
    if (infinity == MFnAnimCurve::kLinear)
        return isBefore ? first.value + (input - first.input) * first.inSlope
                        : last.value + (input - last.input) * last.outSlope;
    // A single key has no period to divide by.
    if (infinity == MFnAnimCurve::kConstant || keys.size() == 1)
        return Interpolate(*this, input);

    const double period = last.input - first.input;
    // Rounding down keeps the phase positive: with keys from 0 to 10, input -3 gives cycle -1 and
    // phase 7. Oscillating mirrors odd cycles, so it reads the curve at 10 - 7 = 3.
    const double cycles = std::floor((input - first.input) / period);
    const double phase = input - first.input - cycles * period;
    if (infinity == MFnAnimCurve::kOscillate && std::fmod(cycles, 2.0) != 0.0)
        return Interpolate(*this, last.input - phase);
    const double offset = infinity == MFnAnimCurve::kCycleRelative ? cycles * (last.value - first.value) : 0.0;
    return Interpolate(*this, first.input + phase) + offset;
}

} // namespace host
