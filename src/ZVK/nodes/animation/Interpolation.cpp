/*
 * Blends values between two keys and finds where a time curve reaches a given time. Time curves
 * are solved for `s` first, and a value curve can then be evaluated at that `s`. `SolveBezier`
 * tries a closed formula, checks its answer against the curve, and falls back on bisection. The
 * functions keep no state.
 */
#include <ZVK/nodes/animation/Interpolation.h>

#include <cmath>
#include <optional>

namespace ZVK
{
namespace
{

// Expects a curve that rises from `first` to `last`; an x at or beyond either end gives 0 or 1 at
// once. On a straight curve from 0 to 1 with x = 0.25, the first try of 0.5 is too high, so `high`
// becomes 0.5 and the next try, 0.25, fits. The tolerance is measured in x, not in `s`, and the
// limit on rounds ends the search if it is never met.
template <class Curve>
float Bisect(float x, float first, float last, Curve curve)
{
    constexpr float kAtEnd = 1e-8f;
    constexpr float kTolerance = 1e-4f;
    constexpr int kMaxRounds = 20;

    if (x - first < kAtEnd)
        return 0;
    if (last - x < kAtEnd)
        return 1;

    float low = 0;
    float high = 1;
    float s = 0.5f;
    for (int round = 0; round < kMaxRounds; ++round)
    {
        const float reached = curve(s);
        if (std::abs(x - reached) < kTolerance)
            break;
        (reached <= x ? low : high) = s;
        s = (low + high) / 2;
    }
    return s;
}

/// Stretches a short segment, so that the bisection's fixed tolerance is fine enough for it.
float TimeScale(float span)
{
    constexpr struct
    {
        float spanBelow, scale;
    } kScales[] = {{1, 1e6f}, {10, 1e5f}, {1000, 1000}};

    // The first match wins, so the rows must ascend. Spans of 0.5, 5 and 500 all come to 500000,
    // and one of 1000 or more stays as it is.
    for (const auto& row : kScales)
        if (span < row.spanBelow)
            return row.scale;
    return 1;
}

/// Cardano's formula; nothing where the cubic has three real roots.
std::optional<float> OnlyRoot(float x, float p0, float p1, float p2, float p3)
{
    // The curve's cubic term vanishes for evenly spaced points such as 0, 1, 2, 3. Dividing by 1
    // then avoids a division by zero but solves another cubic, so the caller has to check the
    // root.
    const float leading = p3 - 3 * p2 + 3 * p1 - p0;
    const float a = leading != 0 ? leading : 1;
    const float b = (3 * p0 - 6 * p1 + 3 * p2) / a;
    const float c = (3 * p1 - 3 * p0) / a;
    const float d = (p0 - x) / a;

    // Substituting s = t - b / 3 removes the squared term and leaves t³ + pt + q = 0. The final `-
    // b / 3` turns t back into `s`.
    const float p = c - b * b / 3;
    const float q = 2 * b * b * b / 27 - b * c / 3 + d;
    const float discriminant = p * p * p / 27 + q * q / 4;
    if (discriminant < 0)
        return std::nullopt;
    const float r = std::sqrt(discriminant);
    return std::cbrt(-q / 2 + r) + std::cbrt(-q / 2 - r) - b / 3;
}

} // namespace

float EvaluateBezier(float p0, float p1, float p2, float p3, float s)
{
    const float r = 1 - s;
    return r * r * r * p0 + 3 * r * r * s * p1 + 3 * r * s * s * p2 + s * s * s * p3;
}

// The tangents have no weight at either end, so the curve meets p0 and p1 exactly. Halfway it
// gives 0.5 p0 + 0.125 m0 + 0.5 p1 - 0.125 m1.
float EvaluateHermite(float p0, float m0, float p1, float m1, float s)
{
    const float s2 = s * s;
    const float s3 = s2 * s;
    return (2 * s3 - 3 * s2 + 1) * p0 + (s3 - 2 * s2 + s) * m0 + (3 * s2 - 2 * s3) * p1 + (s3 - s2) * m1;
}

float SmoothStep(float x, float from, float to)
{
    if (x < from)
        return 0;
    if (x >= to)
        return 1;
    // The two tests above leave no case where `from` equals `to`, so this cannot divide by zero.
    // From 2 to 6, x = 3 gives u = 0.25 and a result of 0.15625.
    const float u = (x - from) / (to - from);
    return u * u * (3 - 2 * u);
}

float BisectHermite(float x, float p0, float m0, float p1, float m1)
{
    return Bisect(x, p0, p1, [=](float s) { return EvaluateHermite(p0, m0, p1, m1, s); });
}

float BisectBezier(float x, float p0, float p1, float p2, float p3)
{
    return Bisect(x, p0, p3, [=](float s) { return EvaluateBezier(p0, p1, p2, p3, s); });
}

float SolveBezier(float x, float p0, float p1, float p2, float p3)
{
    constexpr float kToleranceOfSpan = 1e-5f;

    const float span = p3 - p0;
    // Measures from p0, which keeps the numbers small for keys late in a take. The allowed miss
    // grows with the span: 0.001 for a span of 100. A NaN root fails the comparisons and so leads
    // to bisection.
    const auto solves = [=](float s) {
        const float miss = EvaluateBezier(0, p1 - p0, p2 - p0, span, s) - (x - p0);
        return s >= 0 && s <= 1 && std::abs(miss) <= kToleranceOfSpan * span;
    };

    // Scaling x and the four points alike leaves `s` unchanged, so the root needs no scaling back.
    const float k = TimeScale(span);
    const std::optional<float> root = OnlyRoot(k * x, k * p0, k * p1, k * p2, k * p3);
    return root && solves(*root) ? *root : BisectBezier(k * x, k * p0, k * p1, k * p2, k * p3);
}

void QuaternionSlerp(ZQuaternion& out, const ZQuaternion& a, const ZQuaternion& b, float t)
{
    constexpr float kNearlyOne = 0.999999f;
    constexpr float kLeastAngle = 1e-4f;

    const float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // Rounding can push the dot product of unit quaternions past 1, where `acos` gives NaN.
    const float angle = std::acos(std::abs(dot) > 1 ? kNearlyOne : std::abs(dot));
    const auto weigh = [angle](float share) {
        // For nearly equal rotations the sines approach 0 / 0, so the plain shares are used
        // instead.
        return angle < kLeastAngle ? share : std::sin(share * angle) / std::sin(angle);
    };

    const float ofA = weigh(1 - t);
    // A quaternion and its negative are the same rotation; flipping b's weight takes the shorter
    // arc.
    const float ofB = dot < 0 ? -weigh(t) : weigh(t);
    out = {ofA * a.x + ofB * b.x, ofA * a.y + ofB * b.y, ofA * a.z + ofB * b.z, ofA * a.w + ofB * b.w};
}

} // namespace ZVK
