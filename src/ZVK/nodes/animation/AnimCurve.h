#pragma once

#include <ZVK/support/Array.h>
#include <ZVK/support/Number.h>

namespace ZVK
{

class ZFieldIO;
class ZTextReader;
class ZTextWriter;

/// How a curve runs between its keys, and what a key holds behind its time and its value.
enum ZInterpolation : u32
{
    kInterpolateStep,
    kInterpolateLinear,
    kInterpolateCatmullRom,
    kInterpolateCardinal,  ///< tension
    kInterpolateTcb,       ///< tension, continuity, bias
    kInterpolateBezier1D,  ///< in control value, out control value
    kInterpolateBezier2D,  ///< time and value of the in control, then of the out control
    kInterpolateHermite1D, ///< in tangent, out tangent
    kInterpolateHermite2D, ///< time and value of the in tangent, then of the out tangent

    // The text form has no words for these. It gets the nearest above, with a warning.
    kInterpolateCatmullRom2D = 10,
    kInterpolateCardinal2D, ///< tension
    kInterpolateTcb2D,      ///< tension, continuity, bias
    kInterpolateSmoothStep, ///< width
};

/// How a curve goes on beyond its keys.
enum ZInfinity : u32
{
    kInfinityConstant,
    kInfinityLinear,
    kInfinityOscillate,
    kInfinityCycle,
    kInfinityCycleWithOffset,
};

/// One keyframed curve of a `ZFCurveStream`.
class ZAnimCurve
{
public:
    /// The least that one takes in a file: five codes and the count of keys, or those and the words around them.
    static constexpr u32 kLeastBytes = 24;
    static constexpr u32 kLeastTokens = 15;

    /// The component of a curve that drives a whole value, and the index of one that drives no array element.
    static constexpr i32 kWhole = -1;
    static constexpr u32 kNoKey = 0xFFFFFFFF;

    i32 GetComponent() const { return m_component; }
    i32 GetIndex() const { return m_index; }
    u32 GetPreInfinity() const { return m_preInfinity; }
    u32 GetPostInfinity() const { return m_postInfinity; }

    u32 GetInterpolation() const { return m_interpolation; }
    /// Also sets the floats per key, unless the code is no `ZInterpolation`.
    void SetInterpolation(u32 code);

    u32 GetFloatsPerKey() const { return m_floatsPerKey; }
    u32 GetNumKeys() const { return m_floatsPerKey != 0 ? m_keys.Size() / m_floatsPerKey : 0; }
    /// Key after key, in ascending time.
    const ZArray<float>& GetKeys() const { return m_keys; }
    /// The n-th float of a key. These three give 0 for a key that the curve does not have.
    float GetKeyFloat(u32 key, u32 n) const;
    float GetTime(u32 key) const { return GetKeyFloat(key, 0); }
    float GetValue(u32 key) const { return GetKeyFloat(key, 1); }

    /// Adds the value at that time to `*out`, but the constant and linear infinity modes store it: pass 0 for the
    /// value alone. False for an interpolation or infinity code that means nothing.
    bool Evaluate(float time, float* out) const;
    /// The keys on either side of the time; the same one twice beyond an end, and `kNoKey` without keys.
    void FindSegment(float time, u32& i0, u32& i1) const;
    /// Adds the value to `*out` without regard to the infinity modes.
    bool EvaluateSegment(float* out, float time) const;

    bool ReadChunk(ZTextReader& in);
    bool WriteChunk(ZTextWriter& out) const;
    void Fields(ZFieldIO& io);

private:
    void TextFields(ZFieldIO& io);
    bool Extrapolate(u32 mode, float time, float* out) const;
    void Repeat(u32 mode, float time, float* out) const;

    i32 m_component = kWhole;
    i32 m_index = kWhole;
    u32 m_interpolation = kInterpolateStep;
    u32 m_preInfinity = kInfinityConstant;
    u32 m_postInfinity = kInfinityConstant;
    u32 m_floatsPerKey = 0;
    ZArray<float> m_keys;
};

} // namespace ZVK
