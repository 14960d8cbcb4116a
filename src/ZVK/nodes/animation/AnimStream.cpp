/*
 * Creates, stores and evaluates the animation streams of an attribute: one pose for all times,
 * samples spaced one unit of time apart, or curves, whose class is only created here. `ReadWhole`
 * reads a head with the type, makes the matching stream and lets it read its body; `WriteWhole`
 * puts out the same two parts. Text leaves out the kind of value, which then comes from the
 * attribute, so poses and samples read from text are checked against the attribute's width.
 */
#include <ZVK/nodes/animation/AnimStream.h>

#include <ZVK/model/ChunkHeader.h>
#include <ZVK/nodes/animation/AnimationTake.h>
#include <ZVK/nodes/animation/FCurveStream.h>
#include <ZVK/nodes/animation/Interpolation.h>

namespace ZVK
{
namespace
{

constexpr ZCodeWord kStreamWords[] = {
    {kStreamPoseKey, "POSE_KEY"},
    {kStreamSampledKeys, "SAMPLED_KEYS"},
    {kStreamCurves, "FCURVE_STREAM"},
};

void HeadFields(ZFieldIO& io, u32& type, u32& kind)
{
    io.Format("\t\t\t%\n", Worded{type, kStreamWords});
    // Text has no place for the kind, so on reading it keeps what the caller put in.
    if (io.IsBinary())
        io.Values(kind);
}

void BodyFields(ZFieldIO& io, ZAnimStream& stream)
{
    io.Format("\t\t\t{\n%\t\t\t}\n", stream);
}

std::unique_ptr<ZAnimStream> CreateStream(ZAnimAttr* attribute, u32 type, u32 kind)
{
    switch (type)
    {
    case kStreamPoseKey:
        return std::make_unique<ZPoseStream>(attribute, attribute->GetNode(), kind);
    case kStreamSampledKeys:
        return std::make_unique<ZSampledStream>(attribute, kind);
    case kStreamCurves:
        return std::make_unique<ZFCurveStream>(attribute, kind);
    default:
        return nullptr;
    }
}

bool IsInsideBlock(ZTextReader& in)
{
    // Only peeks, because the closing brace belongs to `BodyFields`. The state is tested after the
    // peek, so that input which ends too early also ends the loop.
    return in.PeekToken() != "}" && in.IsGood();
}

bool ToFloat(const std::string& token, float& value)
{
    return ParseNumber(token.data(), token.data() + token.size(), value);
}

std::string Describe(const ZAnimAttr& attribute)
{
    return "attribute \"" + attribute.GetName() + "\" of node " + NumberToString(attribute.GetAnimNode().GetNodeId());
}

} // namespace

u32 FloatsPerSample(u32 kind)
{
    constexpr u32 kFloatsOfKind[] = {1, 2, 3, 4, 4, 16, 1};
    // A kind past the table has 0 floats, so a pose of such a kind starts out empty.
    return kind < std::size(kFloatsOfKind) ? kFloatsOfKind[kind] : 0;
}

bool ZAnimStream::Read(ZTextReader& in)
{
    return Transfer(ZFieldIO(in, kFormatVersion), *this);
}

bool ZAnimStream::Write(ZTextWriter& out) const
{
    ZFieldIO io(out);
    WriteWhole(io);
    return io.IsGood();
}

bool ZAnimStream::DoData(ZFileIO& file)
{
    return Transfer(ZFieldIO(file, kFormatVersion), *this);
}

u32 ZAnimStream::GetDataSize() const
{
    // Runs the real writing code against a counter, so the size follows a change of the format by
    // itself. It covers the binary form, head included.
    ZFileIO counter = ZFileIO::Counter();
    ZFieldIO io(counter, kFormatVersion);
    WriteWhole(io);
    return static_cast<u32>(counter.Tell());
}

std::unique_ptr<ZAnimStream> ZAnimStream::ReadWhole(ZFieldIO& io, ZAnimAttr* attribute)
{
    // Does not start at 0, so that a head which fails to set a type is not taken for a low type
    // code.
    u32 type = std::numeric_limits<u32>::max();
    u32 kind = attribute->GetValueKind();
    HeadFields(io, type, kind);

    std::unique_ptr<ZAnimStream> stream = CreateStream(attribute, type, kind);
    if (stream)
        BodyFields(io, *stream);
    else
        io.Fail("Unknown type of animation stream in " + Describe(*attribute));
    // Null for an unknown type. A stream whose body failed to read is still returned, so the
    // caller has to ask `io` whether it is good.
    return stream;
}

void ZAnimStream::WriteWhole(ZFieldIO& io) const
{
    // The same methods read and write and so are not const. This must be called with a writing
    // `io` only, as a reading one would overwrite a const stream.
    auto& stream = const_cast<ZAnimStream&>(*this);
    HeadFields(io, stream.m_type, stream.m_kind);
    BodyFields(io, stream);
}

ZPoseStream::ZPoseStream(ZAnimAttr* attribute, const ZBase* node, u32 kind)
    : ZAnimStream(attribute, kStreamPoseKey, kind), m_hasElements(kind == kValueFloatArray)
{
    if (!m_hasElements)
        m_values.Resize(FloatsPerSample(kind));
    else if (node)
        node->GetFloatArrayProperty(attribute->GetPropertyId(), &m_values);

    // The copy writes all the elements of a matrix, so the values must have been sized before it.
    // A matrix starts as the identity, not as zeros.
    if (kind == kValueMatrix)
        std::ranges::copy(ZMatrix().elements, m_values.begin());
    else
        std::ranges::fill(m_values, 0.0f);
}

void ZPoseStream::Evaluate(float /*time*/, float* out) const
{
    // One pose holds for all times. `out` needs room for all the values, whose number may differ
    // from what the kind says after a text read.
    std::ranges::copy(m_values, out);
}

void ZPoseStream::Fields(ZFieldIO& io)
{
    if (io.IsBinary())
        BinaryFields(io);
    else if (io.IsReading())
        ReadText(io);
    else
        WriteText(io);
}

/// Whether the key is as wide as its property, or as its attribute declares. Arrays and unknown names have no width.
bool ZPoseStream::SuitsAttribute() const
{
    const ZAnimAttr& attribute = GetAttribute();
    return !attribute.IsProperty() || attribute.GetValueKind() >= kValueFloatArray ||
           m_values.Size() == FloatsPerSample(attribute.GetValueKind()) ||
           m_values.Size() == attribute.GetElementsPerSample();
}

void ZPoseStream::BinaryFields(ZFieldIO& io)
{
    // The body is as long as the kind says, whatever the key holds. With 3 values and a kind of 4
    // floats, the fourth is written as 0, or read and dropped.
    for (u32 i = 0; i < FloatsPerSample(GetValueKind()); ++i)
    {
        float padding = 0;
        io.Values(i < m_values.Size() ? m_values[i] : padding);
    }
}

void ZPoseStream::ReadText(ZFieldIO& io)
{
    ZArray<std::string> tokens;
    // Collected first, because the number of tokens helps to tell the two layouts apart.
    while (IsInsideBlock(*io.GetReader()))
        tokens.Append(io.GetReader()->ReadToken());

    // An element's index is not compared, and under a float array it need not even have its brackets.
    m_hasElements =
        tokens.Size() % 2 == 0 && (GetValueKind() == kValueFloatArray || tokens.ValueAt(0).starts_with('['));
    const u32 tokensEach = m_hasElements ? 2 : 1;
    m_values.Resize(tokens.Size() / tokensEach);

    bool areNumbers = true;
    // Picks the last token of each group. With `[0] 1.5 [1] 2`, two tokens each, these are tokens
    // 1 and 3; with plain numbers it is token `i`.
    for (u32 i = 0; i < m_values.Size(); ++i)
        areNumbers = areNumbers && ToFloat(tokens[(i + 1) * tokensEach - 1], m_values[i]);
    if (!areNumbers || !SuitsAttribute())
        io.Fail("The pose key does not fit " + Describe(GetAttribute()));
}

void ZPoseStream::WriteText(ZFieldIO& io) const
{
    // The binary form states a stream's kind, which text takes from the property.
    ZArray<float> values = m_values;
    // `ReadText` refuses a key that does not suit the attribute, so a copy is cut or extended to
    // the width of the attribute's kind. The stream itself keeps its values.
    if (!SuitsAttribute())
        values.Resize(FloatsPerSample(GetAttribute().GetValueKind()));

    if (m_hasElements)
    {
        for (u32 i = 0; i < values.Size(); ++i)
            io.Format("\t\t\t\t[%] %\n", i, values[i]);
        return;
    }
    io.Format("\t\t\t\t");
    io.Each("% ", values);
    io.Format("\n");
}

ZSampledStream::ZSampledStream(ZAnimAttr* attribute, u32 kind) : ZAnimStream(attribute, kStreamSampledKeys, kind) {}

u32 ZSampledStream::GetElementsPerSample() const
{
    return GetAttribute().GetElementsPerSample();
}

u32 ZSampledStream::GetNumSamples() const
{
    return GetElementsPerSample() != 0 ? m_samples.Size() / GetElementsPerSample() : 0;
}

void ZSampledStream::Evaluate(float time, float* out) const
{
    const u32 width = GetNumFloats();
    if (width == 0)
        return;

    const double sinceStart = double{time} - GetAttribute().GetAnimNode().GetTake().GetStartTime();
    // Time counts from the start of the take, one sample to a unit, and is held at both ends. With
    // 5 samples, 2.25 after the start gives sample 2 and fraction 0.25; 9 after it gives sample 4
    // and fraction 0.
    const double position = sinceStart > 0 ? std::min<double>(sinceStart, GetNumSamples() - 1) : 0;
    const auto sample = static_cast<u32>(position);
    const auto fraction = static_cast<float>(position - sample);
    const float* const a = &m_samples[sample * width];
    const float* const b = a + width;

    // Not just a shortcut: at the last sample `b` points past the end of the data. Here it only
    // marks where the copy stops, whereas a blend would read from it.
    if (fraction == 0)
    {
        std::copy(a, b, out);
    }
    else if (GetValueKind() == kValueRotation && width == kNumComponents<ZQuaternion>)
    {
        // Four floats of a rotation are blended as a quaternion. A rotation of another width falls
        // through to the blend of single floats below.
        ZQuaternion blend;
        QuaternionSlerp(blend, {a[0], a[1], a[2], a[3]}, {b[0], b[1], b[2], b[3]}, fraction);
        ForEachComponent(blend, [&out](float component) { *out++ = component; });
    }
    else
    {
        std::transform(a, b, b, out, [fraction](float from, float to) { return from + (to - from) * fraction; });
    }
}

void ZSampledStream::Fields(ZFieldIO& io)
{
    if (io.IsBinary())
        io.Array(m_samples);
    else if (io.IsReading())
        ReadText(*io.GetReader());
    else
        WriteText(io);

    if (io.IsWriting() || !io.IsGood())
        return;
    // Runs only after a read that went well so far, for a broken body would give a misleading
    // second message.
    CheckSamples(io);
    // The count belongs to the whole take, so the stream read last decides it. A width of 0 cannot
    // tell a count and leaves it alone.
    if (GetElementsPerSample() != 0)
        GetAttribute().GetAnimNode().GetTake().m_animation.sampleCount = GetNumSamples();
}

/// A token that is no number stands for 0.
void ZSampledStream::ReadText(ZTextReader& in)
{
    m_samples.Clear();
    while (IsInsideBlock(in))
        ToFloat(in.ReadToken(), m_samples.Append(0));
}

void ZSampledStream::WriteText(ZFieldIO& io)
{
    const u32 width = GetElementsPerSample();
    // Only whole samples are written, one to a line: 7 floats at a width of 3 make two lines, and
    // the last float is left out.
    for (u32 sample = 0, count = GetNumSamples(); sample < count; ++sample)
    {
        io.Format("\n\t\t\t\t");
        io.Each("% ", std::span(&m_samples[sample * width], width));
    }
    io.Format("\n");
}

/// The binary form may end in a part of a sample, which then counts for nothing.
void ZSampledStream::CheckSamples(ZFieldIO& io) const
{
    const u32 width = GetElementsPerSample();
    // At a width of 3, 7 floats make 2 samples, and 2 * 3 is not 7: text fails, binary passes. At
    // width 0 the count is 0, so both forms fail unless there are no floats at all.
    if (GetNumSamples() * width != m_samples.Size() && (io.IsText() || width == 0))
        io.Fail(NumberToString(m_samples.Size()) + " floats do not make samples of " + NumberToString(width) + " in " +
                Describe(GetAttribute()));
}

} // namespace ZVK
