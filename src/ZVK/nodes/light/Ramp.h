#pragma once

#include <ZVK/support/Array.h>
#include <ZVK/support/Maths.h>

namespace ZVK
{

class ZFieldIO;
class ZFileIO;
class ZTextReader;
class ZTextWriter;

/// A gradient of colours, or a curve of numbers, through keys in order of position.
class ZRamp
{
public:
    enum Interpolation : u32
    {
        kNone,
        kLinear,
        kSmooth,
        kSpline,
    };

    struct Key
    {
        /// A float value, an interpolation and a position; text adds the key's index.
        static constexpr u32 kLeastBytes = 12;
        static constexpr u32 kLeastTokens = 4;

        float position = 0;
        ZColour colour;  ///< of a colour ramp
        float value = 0; ///< of a curve
        u32 interpolation = kNone;
    };

    explicit ZRamp(bool isColour) : m_isColour(isColour) {}

    bool IsColour() const { return m_isColour; }
    const ZArray<Key>& GetKeys() const { return m_keys; }

    /// Each refuses a ramp of the other kind. The new key goes after those of the same position.
    bool AddFloatKey(float position, float value, u32 interpolation);
    bool AddColourKey(float position, const ZColour& colour, u32 interpolation);

    /// Reading replaces the kind and the keys.
    bool ReadChunk(ZTextReader& in);
    bool WriteChunk(ZTextWriter& out) const;
    bool DoData(ZFileIO& file);
    void Fields(ZFieldIO& io);

private:
    void Insert(const Key& key);
    void TextFields(ZFieldIO& io);
    void TextKey(ZFieldIO& io, Key& key, u32 index);
    void BinaryFields(ZFieldIO& io);
    void ValueField(ZFieldIO& io, Key& key) const;

    bool m_isColour = false;
    ZArray<Key> m_keys;
};

} // namespace ZVK
