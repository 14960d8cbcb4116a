/*
 * Reads and writes sampled bone transforms and lists of curves, and offers the frame range as
 * properties. The binary form gives each array of a bone its own length, while text has one frame
 * count for all, so `BinaryFields`, `ReadText` and `WriteText` go separate ways. Lists, curves and
 * keys each have one `Fields` method that serves both directions and both forms. The property
 * setters go through `SetFrameRange` to move start, end and count together.
 */
#include <ZVK/nodes/animation/AnimCycle.h>

#include <ZVK/io/FieldIO.h>
#include <ZVK/model/Model.h>
#include <ZVK/model/Property.h>

namespace ZVK
{
namespace
{

/// A bone's id and the counts of its three lists, or its word, id and braces.
constexpr u32 kLeastBoneBytes = 16;
constexpr u32 kLeastBoneTokens = 4;

/// The count of records that take at least so many bytes, or tokens, each. Reading it sizes the array.
template <class Record>
void CountField(ZFieldIO& io, const ZExpected& layout, ZArray<Record>& records, u32 bytesEach, u32 tokensEach)
{
    // Writing puts out the present size; reading replaces it before `SizeArray` uses it, so the
    // elements must be read after this call.
    u32 count = records.Size();
    io.Format(layout, Count{count, bytesEach, tokensEach});
    io.SizeArray(records, count, bytesEach, tokensEach);
}

void BinaryBone(ZFieldIO& io, u32& id, ZBoneAnim& bone)
{
    io.Values(id);
    io.Array(bone.scales);
    io.Array(bone.translations);
    io.Array(bone.rotations);
}

/// What follows a bone record's opening brace in text.
void TextFrames(ZFieldIO& io, ZBoneAnim& bone, u32 numFrames)
{
    constexpr u32 kNumbersPerFrame = 10;

    // Ten numbers are four of rotation, three of translation and three of scale. The count is
    // checked before it sizes the arrays.
    if (!io.CheckCount(numFrames, kNumbersPerFrame * sizeof(float), kNumbersPerFrame))
        return;
    bone.SetNumFrames(numFrames);
    for (u32 frame = 0; frame < numFrames; ++frame)
        io.Format("\t\t%\t%\t%\n", bone.rotations[frame], bone.translations[frame], bone.scales[frame]);
    io.Format("\t}\n");
}

} // namespace

void ZBoneAnim::SetNumFrames(u32 count)
{
    // New scales have to be 1 and so are inserted before the resize, which then only cuts. Going
    // from 2 frames to 5 inserts three; going from 5 to 2 inserts none.
    if (count > scales.Size())
        scales.Insert(scales.end(), count - scales.Size(), {1, 1, 1});
    scales.Resize(count);
    translations.Resize(count);
    rotations.Resize(count);
}

void ZAnimCycleKey::Fields(ZFieldIO& io)
{
    io.Format("\t\t\t\ttime % value % in % out %\n", time, value, inTangent, outTangent);
}

void ZAnimCycleCurve::Fields(ZFieldIO& io)
{
    constexpr u32 kKeyTokens = 8;

    io.Format("\t\tANIM_CURVE %\n\t\t{\n\t\t\tattr_name %\n", name, attrName);
    if (io.GetReader())
        SanitiseName(name);
    CountField(io, "\t\t\tnum_keys %\n", keys, sizeof(ZAnimCycleKey), kKeyTokens);
    io.Each("%", keys);
    io.Format("\t\t}\n");
}

void ZAnimCurveList::Fields(ZFieldIO& io)
{
    constexpr u32 kLeastCurveBytes = 8;
    constexpr u32 kLeastCurveTokens = 8;

    io.Format("%\n\t{\n\t\tnode %\n", name, nodeId);
    CountField(io, "\t\tnum_curves %\n", curves, kLeastCurveBytes, kLeastCurveTokens);
    io.Each("%", curves);
    io.Format("\t}\n");
}

void ZAnimCycle::SetFrameRange(float start, float end, u32 numFrames)
{
    // Takes the three as given and does not compare them, so the caller has to make them agree.
    m_startFrame = start;
    m_endFrame = end;
    m_numFrames = numFrames;
}

bool ZAnimCycle::NodeDeath(u32 id)
{
    m_bones.erase(id);
    const ZAnimCurveList* const list = std::ranges::find(m_curveLists, id, &ZAnimCurveList::nodeId);
    if (IsValidNode(id))
        m_curveLists.RemoveAt(static_cast<u32>(list - m_curveLists.begin()));
    return ZBase::NodeDeath(id);
}

void ZAnimCycle::CopyLinks(const ZBase& source)
{
    const auto& bones = static_cast<const ZAnimCycle&>(source).m_bones;
    // Inserting does not replace: where both cycles have a record for a bone, this cycle's own
    // stays.
    m_bones.insert(bones.begin(), bones.end());
}

void ZAnimCycle::Fields(ZFieldIO& io)
{
    ZBase::Fields(io);
    if (io.IsBinary())
        BinaryFields(io);
    else if (io.IsReading())
        ReadText(io);
    else
        WriteText(io);
}

void ZAnimCycle::BinaryFields(ZFieldIO& io)
{
    constexpr u32 kLeastListBytes = 10;

    io.Values(m_startFrame, m_endFrame, m_numFrames, m_framesPerSecond);
    CountField(io, "%", m_curveLists, kLeastListBytes, 1);
    io.Each("%", m_curveLists);

    auto numBones = static_cast<u32>(m_bones.size());
    io.Values(Count{numBones, kLeastBoneBytes, 1});
    if (io.IsWriting())
    {
        for (auto& [key, bone] : m_bones)
        {
            // The key of a map entry is const, and the shared function takes an id that it could
            // also read into, so it gets a copy.
            u32 id = key;
            BinaryBone(io, id, bone);
        }
        return;
    }
    // Stops at the first failure, so that a count larger than the file does not keep the loop
    // running.
    for (u32 i = 0; i < numBones && io.IsGood(); ++i)
    {
        u32 id = 0;
        ZBoneAnim bone;
        BinaryBone(io, id, bone);
        // A record that broke off is not kept. Of two records with one id, the first stays.
        if (io.IsGood())
            m_bones.try_emplace(id, std::move(bone));
    }
}

void ZAnimCycle::TextHead(ZFieldIO& io, u32& numBones, u32& numFrames)
{
    // The frame count is a parameter because writing states the length of the longest record,
    // which may differ from `m_numFrames`. The fields stand in this order in the file.
    io.Field("num_bones", Count{numBones, kLeastBoneBytes, kLeastBoneTokens});
    io.Field("start", m_startFrame);
    io.Field("end", m_endFrame);
    io.Field("num_frames", numFrames);
    io.Field("fps", m_framesPerSecond);
}

void ZAnimCycle::ReadText(ZFieldIO& io)
{
    u32 numBones = 0;
    // The head gives the length of all the records that follow, so it has to be read first.
    TextHead(io, numBones, m_numFrames);
    for (u32 i = 0; i < numBones && io.IsGood(); ++i)
    {
        u32 id = 0;
        std::string brace;
        ZBoneAnim bone;
        // The opening brace is taken as a word here, since `TextFrames` begins behind it.
        io.Format("BONE_ANIM % %", id, brace);
        TextFrames(io, bone, m_numFrames);
        if (io.IsGood())
            m_bones.try_emplace(id, std::move(bone));
    }
    ReadCurveLists(io);
}

/// Up to the cycle's closing brace, passing over whatever else stands there, such as the chunks of custom nodes.
void ZAnimCycle::ReadCurveLists(ZFieldIO& io)
{
    // Starts at 1 for the cycle's own brace, which is already read. An unknown chunk with braces
    // takes the depth to 2 and back to 1, and the cycle's closing brace takes it to 0.
    for (u64 depth = 1; depth > 0 && io.IsGood();)
    {
        const std::string token = io.GetReader()->ReadToken();
        depth += token.starts_with('{');
        depth -= token.starts_with('}');
        if (token != "ANIM_CURVE_LIST")
            continue;

        ZAnimCurveList list;
        // The list reads its own braces, so they do not pass through the depth count.
        io.Values(list);
        if (io.IsGood())
            m_curveLists.Append(std::move(list));
    }
}

void ZAnimCycle::WriteText(ZFieldIO& io)
{
    // Text has one length for all records, so it takes the longest and fills the others up.
    auto numBones = static_cast<u32>(m_bones.size());
    // The cycle's own frame count is stated only when there are no records to measure. Arrays of
    // 3, 5 and 4 entries make it 5.
    u32 numFrames = m_bones.empty() ? m_numFrames : 0;
    for (const auto& [id, bone] : m_bones)
        numFrames = std::max({numFrames, bone.scales.Size(), bone.translations.Size(), bone.rotations.Size()});

    // Between its quotes, an empty name is no word of its own.
    ZTextWriter& out = *io.GetWriter();
    out << "ANIM_CYCLE ";
    out.WriteWord('"' + GetNameText() + '"');
    out << "\n{\n";
    TextHead(io, numBones, numFrames);
    for (const auto& [id, bone] : m_bones)
    {
        // `TextFrames` resizes what it is given, so the padding goes into a copy and saving does
        // not change the cycle.
        ZBoneAnim filled = bone;
        io.Format("\tBONE_ANIM %\n\t{\n", u32{id});
        TextFrames(io, filled, numFrames);
    }
    io.Each("\tANIM_CURVE_LIST %", m_curveLists);
    io.Format("}\n");
}

namespace
{

void SetStartFrame(ZAnimCycle& cycle, float start)
{
    // Moves the range as a whole: with 24 frames, a start of 10 puts the end at 34.
    cycle.SetFrameRange(start, start + static_cast<float>(cycle.GetNumFrames()), cycle.GetNumFrames());
}

void SetEndFrame(ZAnimCycle& cycle, float end)
{
    // The reverse: with 24 frames, an end of 34 puts the start at 10.
    cycle.SetFrameRange(end - static_cast<float>(cycle.GetNumFrames()), end, cycle.GetNumFrames());
}

void SetNumFrames(ZAnimCycle& cycle, u32 count)
{
    // Start stays and the end moves, so the range is again as long as the count.
    cycle.SetFrameRange(cycle.GetStartFrame(), cycle.GetStartFrame() + static_cast<float>(count), count);
}

} // namespace

// clang-format off
const ZPropertyAccessor ZAnimCyclePropertyAccessor{ZAnimCycle::kType, ZRootPropertyAccessor, {
    Property<&ZAnimCycle::GetStartFrame, &SetStartFrame>(1, "start_frame"),
    Property<&ZAnimCycle::GetEndFrame, &SetEndFrame>(2, "end_frame"),
    Property<&ZAnimCycle::GetFramesPerSecond, &ZAnimCycle::SetFramesPerSecond>(3, "frames_per_second"),
    Property<&ZAnimCycle::GetNumFrames, &SetNumFrames>(4, "num_frames"),
}};
// clang-format on

} // namespace ZVK
