/*
 * Evaluates a keyframed curve at a time, and reads and writes it in binary and in text. `Evaluate`
 * sends times outside the keys to `Extrapolate` and the others to `EvaluateSegment`, which finds
 * the keys around the time and calls the function that `kRules` holds for the interpolation code.
 * The cyclic infinity modes go through `Repeat`, which maps the time back between the keys and
 * evaluates there. Keys lie in one flat array of floats whose stride depends on the code, so
 * `SetInterpolation` has to run before keys are counted or read.
 */
#include <ZVK/nodes/animation/AnimCurve.h>

#include <ZVK/model/ChunkHeader.h>
#include <ZVK/nodes/animation/Interpolation.h>

#include <cmath>

namespace ZVK
{
namespace
{

// Where a key holds what.
constexpr u32 kTime = 0, kValue = 1;
// The numbers overlap because the floats from 2 on mean something else for each layout: float 2 is
// a tension in one and a width in another.
constexpr u32 kTension = 2, kContinuity = 3, kBias = 4;
constexpr u32 kIn = 2, kOut = 3;
constexpr u32 kInTime = 2, kInValue = 3, kOutTime = 4, kOutValue = 5;
constexpr u32 kWidth = 2;

/// The stretch of a curve that holds a time.
struct Segment
{
    const ZAnimCurve& curve;
    float time = 0;
    u32 i0 = 0;
    u32 i1 = 0;

    float From(u32 n) const { return curve.GetKeyFloat(i0, n); }
    float To(u32 n) const { return curve.GetKeyFloat(i1, n); }
    /// 0 where the two keys stand at one time.
    float Fraction() const { return To(kTime) > From(kTime) ? (time - From(kTime)) / (To(kTime) - From(kTime)) : 0; }
};

/// A tangent at a key, of its times or of its values.
using Tangent = float (*)(const ZAnimCurve& curve, u32 key, u32 axis);

float RiseBefore(const ZAnimCurve& curve, u32 key, u32 axis)
{
    // The first key has nothing before it and counts as flat on that side, as the last key does in
    // `RiseAfter`.
    return key > 0 ? curve.GetKeyFloat(key, axis) - curve.GetKeyFloat(key - 1, axis) : 0;
}

float RiseAfter(const ZAnimCurve& curve, u32 key, u32 axis)
{
    return key + 1 < curve.GetNumKeys() ? RiseBefore(curve, key + 1, axis) : 0;
}

float CatmullRom(const ZAnimCurve& curve, u32 key, u32 axis)
{
    // Values 0, 4 and 6 give the middle key (4 + 2) / 2 = 3. The first key gets (0 + 4) / 2 = 2,
    // half of its only rise.
    return (RiseBefore(curve, key, axis) + RiseAfter(curve, key, axis)) / 2;
}

float Cardinal(const ZAnimCurve& curve, u32 key, u32 axis)
{
    // A tension of 0 leaves the Catmull-Rom tangent as it is, and 1 flattens it to 0.
    return (1 - curve.GetKeyFloat(key, kTension)) * CatmullRom(curve, key, axis);
}

template <int ContinuitySign>
float Tcb(const ZAnimCurve& curve, u32 key, u32 axis)
{
    // The two tangents of a key differ only in the sign of the continuity, so at continuity 0 they
    // are equal and the curve has no corner there. With tension and bias 0 as well, both are the
    // Catmull-Rom tangent.
    const float continuity = ContinuitySign * curve.GetKeyFloat(key, kContinuity);
    const float bias = curve.GetKeyFloat(key, kBias);
    const float before = (1 + continuity) * (1 + bias) * RiseBefore(curve, key, axis);
    const float after = (1 - continuity) * (1 - bias) * RiseAfter(curve, key, axis);
    return (1 - curve.GetKeyFloat(key, kTension)) * (before + after) / 2;
}

constexpr Tangent kTcbIncoming = &Tcb<-1>;
constexpr Tangent kTcbOutgoing = &Tcb<1>;

template <u32 N>
float Stored1D(const ZAnimCurve& curve, u32 key, u32 /*axis*/)
{
    return curve.GetKeyFloat(key, N);
}

template <u32 First>
float Stored2D(const ZAnimCurve& curve, u32 key, u32 axis)
{
    // Relies on the time of a tangent being stored just before its value: with `First` 4, axis 0
    // reads float 4 and axis 1 reads float 5.
    return curve.GetKeyFloat(key, First + axis);
}

float Step(const Segment& at)
{
    return at.From(kValue);
}

float Linear(const Segment& at)
{
    return at.From(kValue) + (at.To(kValue) - at.From(kValue)) * at.Fraction();
}

template <Tangent Leaving, Tangent Arriving = Leaving>
float Hermite1D(const Segment& at)
{
    return EvaluateHermite(at.From(kValue), Leaving(at.curve, at.i0, kValue), at.To(kValue),
                           Arriving(at.curve, at.i1, kValue), at.Fraction());
}

template <Tangent Leaving, Tangent Arriving = Leaving>
float Hermite2D(const Segment& at)
{
    // Time is itself a Hermite curve over a parameter, so the parameter at which it reaches the
    // wanted time is searched first; the value is then taken at that parameter and not at the
    // plain fraction of the time.
    const float s = BisectHermite(at.time, at.From(kTime), Leaving(at.curve, at.i0, kTime), at.To(kTime),
                                  Arriving(at.curve, at.i1, kTime));
    return EvaluateHermite(at.From(kValue), Leaving(at.curve, at.i0, kValue), at.To(kValue),
                           Arriving(at.curve, at.i1, kValue), s);
}

float Bezier1D(const Segment& at)
{
    // The segment leaves by the out control of its first key and arrives by the in control of its
    // second.
    return EvaluateBezier(at.From(kValue), at.From(kOut), at.To(kIn), at.To(kValue), at.Fraction());
}

float Bezier2D(const Segment& at)
{
    // Times at or beyond either key are answered here, so `SolveBezier` is not asked to solve a
    // segment of no length, such as the one beyond an end, where both keys are the same.
    if (at.time <= at.From(kTime))
        return at.From(kValue);
    if (at.time >= at.To(kTime))
        return at.To(kValue);
    const float s = SolveBezier(at.time, at.From(kTime), at.From(kOutTime), at.To(kInTime), at.To(kTime));
    return EvaluateBezier(at.From(kValue), at.From(kOutValue), at.To(kInValue), at.To(kValue), s);
}

/// Each step is spread to both sides of the key that it leads to: ahead of it over the width of the key before, behind
/// it over its own, so that the curve halves meet at the key. The last key only ends the curve.
float SmoothSteps(const Segment& at)
{
    const ZAnimCurve& curve = at.curve;
    // The maximum keeps the unsigned subtraction from wrapping: 5 keys give 3, while 2, 1 or none
    // give 0.
    const u32 lastButOne = std::max(curve.GetNumKeys(), 2u) - 2;
    if (at.i0 >= lastButOne)
        return curve.GetValue(lastButOne);

    const float width = at.From(kWidth);
    // With keys at 0, 10, 20 and 30 and widths of 2, time 9 is in segment 0 and time 11 in segment
    // 1, but 11 - 10 <= 2 sends it back to key 0. Both then run on the same step from 8 to 12
    // around the key at 10.
    const bool isStillArriving = at.i0 > 0 && at.time - at.From(kTime) <= width;
    const u32 key = isStillArriving ? at.i0 - 1 : at.i0;
    const float middle = curve.GetTime(key + 1);
    return curve.GetValue(key) + SmoothStep(at.time, middle - width, middle + width) * RiseAfter(curve, key, kValue);
}

// One interpolation: its stride, its function, and the code that text uses for it, which is its
// own unless a row names another.
struct Rule
{
    u32 code = 0;
    u32 floatsPerKey = 0;
    float (*value)(const Segment&) = nullptr;
    u32 codeInText = code;
};

// The floats per key must cover each float that the function reads, since `GetKeyFloat` answers 0
// beyond them: `Bezier2D` reads up to float 5 and so needs 6.
constexpr Rule kRules[] = {
    {kInterpolateStep, 2, &Step},
    {kInterpolateLinear, 2, &Linear},
    {kInterpolateCatmullRom, 2, &Hermite1D<&CatmullRom>},
    {kInterpolateCardinal, 3, &Hermite1D<&Cardinal>},
    {kInterpolateTcb, 5, &Hermite1D<kTcbIncoming>}, // at both keys: stored curves rely on that
    {kInterpolateBezier1D, 4, &Bezier1D},
    {kInterpolateBezier2D, 6, &Bezier2D},
    {kInterpolateHermite1D, 4, &Hermite1D<&Stored1D<kOut>, &Stored1D<kIn>>},
    {kInterpolateHermite2D, 6, &Hermite2D<&Stored2D<kOutTime>, &Stored2D<kInTime>>},
    {kInterpolateCatmullRom2D, 2, &Hermite2D<&CatmullRom>, kInterpolateCatmullRom},
    {kInterpolateCardinal2D, 3, &Hermite2D<&Cardinal>, kInterpolateCardinal},
    {kInterpolateTcb2D, 5, &Hermite2D<kTcbOutgoing, kTcbIncoming>, kInterpolateTcb},
    {kInterpolateSmoothStep, 3, &SmoothSteps, kInterpolateStep},
};

const Rule* FindRule(u32 code)
{
    // Searched by value and not used as an index, because the codes have a gap before
    // `kInterpolateCatmullRom2D`.
    const Rule* const rule = std::ranges::find(kRules, code, &Rule::code);
    return rule != std::end(kRules) ? rule : nullptr;
}

/// The rule of the word that stands for a code in text.
const Rule& RuleInText(u32 code)
{
    const Rule* const rule = FindRule(code);
    // Each `codeInText` has a row of its own, so the second search finds one. A code without a row
    // becomes a step.
    return *FindRule(rule ? rule->codeInText : kInterpolateStep);
}

constexpr ZCodeWord kInterpolationWords[] = {
    {kInterpolateStep, "STEP"},
    {kInterpolateLinear, "LINEAR"},
    {kInterpolateCatmullRom, "CATMULL_ROM"},
    {kInterpolateCardinal, "CARDINAL"},
    {kInterpolateTcb, "TCB"},
    {kInterpolateBezier1D, "BEZIER_1D"},
    {kInterpolateBezier2D, "BEZIER_2D"},
    {kInterpolateHermite1D, "HERMITE_1D"},
    {kInterpolateHermite2D, "HERMITE_2D"},
};

constexpr ZCodeWord kInfinityWords[] = {
    {kInfinityConstant, "kInfinityConstant"},
    {kInfinityLinear, "kInfinityLinear"},
    {kInfinityOscillate, "kInfinityOscillate"},
    {kInfinityCycle, "kInfinityCycle"},
    {kInfinityCycleWithOffset, "kInfinityCycleWithOffset"},
};

} // namespace

void ZAnimCurve::SetInterpolation(u32 code)
{
    // An unknown code is kept, so that the binary form writes back what it read, and the stride
    // stays as it was.
    m_interpolation = code;
    if (const Rule* const rule = FindRule(code))
        m_floatsPerKey = rule->floatsPerKey;
}

float ZAnimCurve::GetKeyFloat(u32 key, u32 n) const
{
    // Widened to 64 bits because `key` may be `kNoKey`: in 32 bits, adding 1 would wrap to 0 and
    // pass the test.
    return n < m_floatsPerKey && (u64{key} + 1) * m_floatsPerKey <= m_keys.Size() ? m_keys[key * m_floatsPerKey + n]
                                                                                  : 0;
}

void ZAnimCurve::FindSegment(float time, u32& i0, u32& i1) const
{
    // A search from the second key on, so that keys out of order give the segment that the format defines for them.
    const u32 numKeys = GetNumKeys();
    u32 firstLater = 0;
    if (numKeys != 0 && !(time < GetTime(0)))
        for (firstLater = 1; firstLater < numKeys && !(GetTime(firstLater) > time);)
            ++firstLater;
    // With keys at 0, 10 and 20, time 15 has `firstLater` 2 and gives keys 1 and 2; time 10 gives
    // the same, as a key opens its segment. Time 25 has 3 and gives 2 twice; time -5 has 0 and
    // gives 0 twice.
    i0 = numKeys != 0 ? std::max(firstLater, 1u) - 1 : kNoKey;
    i1 = numKeys != 0 ? std::min(firstLater, numKeys - 1) : kNoKey;
}

bool ZAnimCurve::EvaluateSegment(float* out, float time) const
{
    const Rule* const rule = FindRule(m_interpolation);
    if (!rule)
        return false;
    Segment segment{*this, time};
    // Without keys both are `kNoKey`, whose floats all read as 0.
    FindSegment(time, segment.i0, segment.i1);
    *out += rule->value(segment);
    return true;
}

bool ZAnimCurve::Evaluate(float time, float* out) const
{
    // Turned away here because the linear infinity mode does not look at what `EvaluateSegment`
    // returns.
    if (!FindRule(m_interpolation))
        return false;
    if (time < GetTime(0))
        return Extrapolate(m_preInfinity, time, out);
    // Without keys the index wraps to 0xFFFFFFFF, for which `GetTime` gives 0, so an empty curve
    // acts like a single key of value 0 at time 0.
    if (time > GetTime(GetNumKeys() - 1))
        return Extrapolate(m_postInfinity, time, out);
    return EvaluateSegment(out, time);
}

bool ZAnimCurve::Extrapolate(u32 mode, float time, float* out) const
{
    // The slope is measured over a hundredth of a frame inside the curve.
    constexpr float kSlopeSpan = 0.01f;
    constexpr float kPerSpan = 100;

    const bool isBefore = time < GetTime(0);
    const u32 key = isBefore ? 0 : GetNumKeys() - 1;
    switch (mode)
    {
    case kInfinityConstant:
        *out = GetValue(key);
        return true;
    case kInfinityLinear: {
        const float inwards = isBefore ? kSlopeSpan : -kSlopeSpan;
        // Both start at 0 because `EvaluateSegment` adds. If the last key has value 5 at time 10
        // and the curve is at 4.98 at 9.99, the slope is 0.02 * 100 = 2, and time 12 gives 5 + 2 *
        // 2 = 9.
        float atKey = 0;
        float inside = 0;
        EvaluateSegment(&atKey, GetTime(key));
        EvaluateSegment(&inside, GetTime(key) + inwards);
        const float slope = (isBefore ? inside - atKey : atKey - inside) * kPerSpan;
        *out = GetValue(key) + slope * (time - GetTime(key));
        return true;
    }
    case kInfinityOscillate:
    case kInfinityCycle:
    case kInfinityCycleWithOffset:
        // Keys that span no time have no range to repeat, and `Repeat` would divide by 0, so the
        // value of the end key stands.
        if (GetTime(GetNumKeys() - 1) > GetTime(0))
            Repeat(mode, time, out);
        else
            *out += GetValue(key);
        return true;
    default:
        return false;
    }
}

void ZAnimCurve::Repeat(u32 mode, float time, float* out) const
{
    const u32 lastKey = GetNumKeys() - 1;
    const double first = GetTime(0);
    const double last = GetTime(lastKey);
    const bool isBefore = time < first;

    // The time lies `depth` into the repetition numbered `count`, both reckoned away from the keys.
    const double range = last - first;
    const double beyond = isBefore ? first - time : time - last;
    const double remainder = std::fmod(beyond, range);
    // A whole number of ranges counts as the end of one repetition and not as the start of the
    // next: with keys from 0 to 10, time 20 has depth 10 in repetition 1 and so lands on the last
    // key.
    const double depth = remainder > 0 ? remainder : range;
    const double count = std::round((beyond - depth) / range) + 1;

    // Each repetition is shifted by the rise of the whole curve. With values from 0 to 5 over
    // times 0 to 10, time 23 is in repetition 2 and gets 10 more; before the first key the shift
    // is taken off.
    if (mode == kInfinityCycleWithOffset)
        *out += static_cast<float>((isBefore ? -count : count) * (GetValue(lastKey) - GetValue(0)));
    const bool isMirrored = mode == kInfinityOscillate && std::fmod(count, 2) != 0;
    // Odd repetitions of an oscillation run backwards, and depth before the first key is measured
    // backwards too, so the two cancel. With keys from 0 to 10, time 13 maps to 3 when cycling and
    // to 7 when oscillating; time -3 maps to 7 and to 3.
    EvaluateSegment(out, static_cast<float>(isBefore != isMirrored ? last - depth : first + depth));
}

bool ZAnimCurve::ReadChunk(ZTextReader& in)
{
    return Transfer(ZFieldIO(in, kFormatVersion), *this);
}

bool ZAnimCurve::WriteChunk(ZTextWriter& out) const
{
    return Transfer(ZFieldIO(out), *this);
}

void ZAnimCurve::Fields(ZFieldIO& io)
{
    if (io.IsText())
        return TextFields(io);

    io.Values(m_interpolation, m_preInfinity, m_postInfinity, m_component, m_index);
    // The stride is not stored in the file; it follows from the code just read.
    if (io.IsReading())
        SetInterpolation(m_interpolation);
    io.Array(m_keys);
}

void ZAnimCurve::TextFields(ZFieldIO& io)
{
    // A copy, so that writing a substitute code leaves the curve's own interpolation alone.
    u32 code = RuleInText(m_interpolation).code;
    u32 numKeys = GetNumKeys();
    if (io.IsWriting() && code != m_interpolation)
        GetLogger()->Logf(kLogWarning, "The text form has no interpolation %u; the curve is saved with %u",
                          m_interpolation, code);

    io.Format("\t\t\t\tANIM_CURVE \n\t\t\t\t{\n");
    io.Format("\t\t\t\t\tinterpolation %\n", Worded{code, kInterpolationWords});
    // The least size of a key depends on the code, so the interpolation has to be read before the
    // count.
    io.Format("\t\t\t\t\tnum_keys %\n", Count{numKeys, sizeof(float), RuleInText(code).floatsPerKey});
    io.Format("\t\t\t\t\tpre_infinity %\n", Worded{m_preInfinity, kInfinityWords});
    io.Format("\t\t\t\t\tpost_infinity %\n", Worded{m_postInfinity, kInfinityWords});
    io.Format("\t\t\t\t\tcomponent %\n", m_component);
    io.Format("\t\t\t\t\tindex %", m_index);
    if (io.IsReading())
    {
        SetInterpolation(code);
        // The product is checked in 64 bits, where it cannot wrap, before it sizes the array; a
        // count that fails leaves no keys. The stride must be set by now, for the loop below
        // counts keys by it.
        m_keys.Resize(io.CheckCount(u64{numKeys} * m_floatsPerKey, sizeof(float), 1) ? numKeys * m_floatsPerKey : 0);
    }
    for (u32 key = 0; key < GetNumKeys(); ++key)
    {
        io.Format("\n\t\t\t\t\t\t");
        // Steps by the curve's own stride but writes only what the code in text holds: a smooth
        // step has 3 floats a key, and saved as a step it loses its width.
        io.Each("% ", std::span(&m_keys[key * m_floatsPerKey], RuleInText(code).floatsPerKey));
    }
    io.Format("\n\t\t\t\t}\n");
}

} // namespace ZVK
