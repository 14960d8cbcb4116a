#pragma once

#include <ZVK/support/Array.h>
#include <ZVK/support/Number.h>

namespace ZVK
{

class ZAnimAttr;
class ZBase;
class ZFieldIO;
class ZFileIO;
class ZTextReader;
class ZTextWriter;

/// What one sample of an animated attribute is.
enum ZValueKind : u32
{
    kValueNumber,
    kValuePair,
    kValueVector,
    kValueColour,
    kValueRotation, ///< a quaternion, which curves hold as three Euler angles
    kValueMatrix,
    kValueFloatArray,
    kValueVectorArray, ///< has curves, but no samples
};

/// Of a float array, the floats of one element.
u32 FloatsPerSample(u32 kind);

enum ZStreamType : u32
{
    kStreamPoseKey,
    kStreamSampledKeys,
    kStreamCurves,
};

/// One account of how an attribute moves: a `ZPoseStream`, a `ZSampledStream` or a `ZFCurveStream`.
class ZAnimStream
{
public:
    /// The least that one takes in a file: its type and kind, or its word and braces.
    static constexpr u32 kLeastBytes = 8;
    static constexpr u32 kLeastTokens = 3;

    ZAnimStream(const ZAnimStream&) = delete;
    ZAnimStream& operator=(const ZAnimStream&) = delete;
    virtual ~ZAnimStream() = default;

    u32 GetStreamType() const { return m_type; }
    u32 GetValueKind() const { return m_kind; }
    ZAnimAttr& GetAttribute() const { return *m_attribute; }

    /// The room that `Evaluate` needs. Files decide it, so ask rather than assume it from the value kind.
    virtual u32 GetNumFloats() const = 0;
    /// The value at a time in frames. Curves add to what `out` holds, so start it at zero.
    virtual void Evaluate(float time, float* out) const = 0;

    /// Always 0: the range is the take's.
    float GetStartTime() const { return 0; }
    float GetEndTime() const { return 0; }

    /// What stands between the stream's braces.
    bool Read(ZTextReader& in);
    /// The stream with its word and its braces.
    bool Write(ZTextWriter& out) const;
    /// What follows the type and the kind.
    bool DoData(ZFileIO& file);
    /// With the type and the kind.
    u32 GetDataSize() const;

    /// Reads a whole stream of any type, in either form. Null, and `io` has failed, for an unknown type.
    static std::unique_ptr<ZAnimStream> ReadWhole(ZFieldIO& io, ZAnimAttr* attribute);
    void WriteWhole(ZFieldIO& io) const;
    /// The stream's own data.
    virtual void Fields(ZFieldIO& io) = 0;

protected:
    ZAnimStream(ZAnimAttr* attribute, u32 type, u32 kind) : m_attribute(attribute), m_type(type), m_kind(kind) {}

private:
    ZAnimAttr* m_attribute = nullptr;
    u32 m_type = kStreamPoseKey;
    u32 m_kind = kValueNumber;
};

/// One value for the whole take. Of a float array the binary form carries the first element alone.
class ZPoseStream : public ZAnimStream
{
public:
    /// A float array starts with a zero for each element that the node's property has now.
    ZPoseStream(ZAnimAttr* attribute, const ZBase* node, u32 kind);

    const ZArray<float>& GetValues() const { return m_values; }

    u32 GetNumFloats() const override { return m_values.Size(); }
    void Evaluate(float time, float* out) const override;
    void Fields(ZFieldIO& io) override;

private:
    bool SuitsAttribute() const;
    void BinaryFields(ZFieldIO& io);
    void ReadText(ZFieldIO& io);
    void WriteText(ZFieldIO& io) const;

    ZArray<float> m_values;
    bool m_hasElements = false; ///< text shows each value behind its index
};

/// One value per frame: sample n stands at the take's start time plus n.
class ZSampledStream : public ZAnimStream
{
public:
    ZSampledStream(ZAnimAttr* attribute, u32 kind);

    u32 GetElementsPerSample() const;
    u32 GetNumSamples() const;
    /// Sample after sample.
    const ZArray<float>& GetSamples() const { return m_samples; }

    u32 GetNumFloats() const override { return GetNumSamples() != 0 ? GetElementsPerSample() : 0; }
    /// Blends the two neighbours, rotations spherically. The first and the last sample hold beyond the ends.
    void Evaluate(float time, float* out) const override;
    void Fields(ZFieldIO& io) override;

private:
    void ReadText(ZTextReader& in);
    void WriteText(ZFieldIO& io);
    void CheckSamples(ZFieldIO& io) const;

    ZArray<float> m_samples;
};

} // namespace ZVK
