#pragma once

// The arithmetic between two keys. `s` runs from 0 at the first to 1 at the second.

#include <ZVK/support/Maths.h>

namespace ZVK
{

float EvaluateBezier(float p0, float p1, float p2, float p3, float s);
float EvaluateHermite(float p0, float m0, float p1, float m1, float s);
/// Rises smoothly from 0 where x is `from` to 1 where it is `to`.
float SmoothStep(float x, float from, float to);

/// The `s` at which a time curve reaches x.
float BisectHermite(float x, float p0, float m0, float p1, float m1);
float BisectBezier(float x, float p0, float p1, float p2, float p3);
/// By the cubic formula, and by bisection where that has several roots or loses its root to rounding.
float SolveBezier(float x, float p0, float p1, float p2, float p3);

/// The spherical blend from a to b along the shorter arc. The result is not normalised.
void QuaternionSlerp(ZQuaternion& out, const ZQuaternion& a, const ZQuaternion& b, float t);

} // namespace ZVK
