/*
 * Keeps a ramp's keys in order of position and transfers them as text or binary. The chunk methods
 * and DoData wrap their stream in a ZFieldIO, and Fields picks the layout: text gives each key a
 * line of its own, while binary groups all the values, then the interpolations, then the
 * positions.
 */
#include <ZVK/nodes/light/Ramp.h>

#include <ZVK/io/FieldIO.h>
#include <ZVK/model/ChunkHeader.h>

namespace ZVK
{
namespace
{

constexpr ZCodeWord kInterpolationWords[] = {
    {ZRamp::kNone, "none"},
    {ZRamp::kLinear, "linear"},
    {ZRamp::kSmooth, "smooth"},
    {ZRamp::kSpline, "spline"},
};

} // namespace

bool ZRamp::AddFloatKey(float position, float value, u32 interpolation)
{
    if (!m_isColour)
        Insert({position, {}, value, interpolation});
    return !m_isColour;
}

bool ZRamp::AddColourKey(float position, const ZColour& colour, u32 interpolation)
{
    if (m_isColour)
        Insert({position, colour, 0, interpolation});
    return m_isColour;
}

void ZRamp::Insert(const Key& key)
{
    // The strict comparison puts a new key after its equals. Among keys at 0, 0.5 and 1, another
    // at 0.5 goes in third; one at 2 finds no later key and goes to the end.
    const auto isLater = [&key](const Key& other) { return other.position > key.position; };
    m_keys.Insert(std::ranges::find_if(m_keys, isLater), 1, key);
}

bool ZRamp::ReadChunk(ZTextReader& in)
{
    return Transfer(ZFieldIO(in, kFormatVersion), *this);
}

bool ZRamp::WriteChunk(ZTextWriter& out) const
{
    return Transfer(ZFieldIO(out), *this);
}

bool ZRamp::DoData(ZFileIO& file)
{
    return Transfer(ZFieldIO(file, kFormatVersion), *this);
}

void ZRamp::Fields(ZFieldIO& io)
{
    if (io.IsReading())
        m_keys.Clear();
    io.IsText() ? TextFields(io) : BinaryFields(io);
}

void ZRamp::TextFields(ZFieldIO& io)
{
    std::string kind = m_isColour ? "colour" : "curve";
    io.Format("{\n\t\ttype %\n", kind);
    // Any kind that does not start with "cur" makes a colour ramp, so "colour" and "color" both
    // do. This has to be settled before the keys, as ValueField chooses a colour or a number by
    // it.
    if (io.IsReading())
        m_isColour = !kind.starts_with("cur");

    io.Format("\t\tcount %\n", SizeOf(m_keys));
    u32 index = 0;
    for (Key& key : io.Elements(m_keys))
        TextKey(io, key, index++);
    // A text file may list its keys out of order. The stable sort orders them and leaves keys of
    // equal position as they were listed.
    if (io.IsReading())
        std::stable_sort(m_keys.begin(), m_keys.end(),
                         [](const Key& a, const Key& b) { return a.position < b.position; });
    io.Format("\t}\n");
}

void ZRamp::TextKey(ZFieldIO& io, Key& key, u32 index)
{
    std::string unknown;
    io.Format("\t\t% % ", index, key.position);
    ValueField(io, key);
    io.Format(" %\n", Worded{key.interpolation, kInterpolationWords, &unknown});
    if (!unknown.empty())
        io.Fail(std::string(R"(expected "none", "linear", "smooth" or "spline")") + (m_isColour ? ' ' : '\t') +
                "got: \"" + unknown + '"');
}

void ZRamp::BinaryFields(ZFieldIO& io)
{
    io.Values(m_isColour, SizeOf(m_keys));
    for (Key& key : io.Elements(m_keys))
        ValueField(io, key);
    for (Key& key : m_keys)
        io.Values(key.interpolation);
    for (Key& key : m_keys)
        io.Values(key.position);
}

void ZRamp::ValueField(ZFieldIO& io, Key& key) const
{
    m_isColour ? io.Values(key.colour) : io.Values(key.value);
}

} // namespace ZVK
