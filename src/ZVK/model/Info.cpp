/*
 * Moves the INFO chunk between a `ZInfo` and text or binary files. `TextFields` lists the quoted
 * and plain fields once for both directions, while the date and the time are handled apart because
 * separators join their numbers. The binary form goes through `DoPayload`, which runs twice when
 * writing: first to measure the chunk for its header, then to write it.
 */
#include <ZVK/model/Info.h>

#include <ZVK/model/ChunkHeader.h>
#include <ZVK/model/TypeIds.h>

namespace ZVK
{
namespace
{

void CheckFormatVersion(ZFieldIO& io, std::string_view token)
{
    constexpr std::string_view kPrefix = "ZVK_";
    // After an earlier failure the token may not have been read, so it is not judged.
    if (!io.IsGood())
        return;
    if (!token.starts_with(kPrefix))
        io.Fail("Incorrect format");
    else if (ParseVersionDigits(token.substr(kPrefix.size())) > kFormatVersion)
        io.Fail("This version of ZVK is not supported by this version of the SDK");
}

/// Passes over a keyword, and reads the three numbers of the token after it.
bool ReadTriple(ZTextReader& in, u32& first, u32& second, u32& third)
{
    in.ReadToken();
    std::string token = in.ReadToken();
    // Blanks in place of the separators let the numbers be read one by one: "14.25:30" becomes "14
    // 25 30".
    std::ranges::replace_if(
        token, [](char character) { return character == '/' || character == '.' || character == ':'; }, ' ');
    ZTextReader numbers(token);
    return !(numbers >> first >> second >> third).HasFailed();
}

} // namespace

u32 ParseVersionDigits(std::string_view digits)
{
    u32 version = 0;
    // A missing character counts as '\0', which lies 48 below '0'. "004A" gives 4, its letter
    // being ignored, but "04" ends in 4 * 10 - 48 = -8, which wraps to 4294967288.
    for (std::size_t i = 0; i < 3; ++i)
        version = version * 10 + static_cast<u32>((i < digits.size() ? digits[i] : '\0') - '0');
    return version;
}

void ZInfo::TextFields(ZFieldIO& io)
{
    std::string formatVersion = "ZVK_004A";
    io.Field("user", Quoted{m_user});
    io.Field("host", Quoted{m_host});
    io.Field("texture_file", Quoted{m_textureFile});
    io.Field("format_version", formatVersion);
    CheckFormatVersion(io, formatVersion);
    // A temporary, so what a reader finds here is not kept.
    io.Field("send_bug_reports_to", std::string(GetSupportAddress()));
    io.Field("application", Quoted{m_application});
    io.Field("original_file", Quoted{m_originalFile});
}

bool ZInfo::WriteChunk(ZTextWriter& out) const
{
    // Works on a copy, since this method is const and the record keeps the user, host and date it
    // was loaded with.
    ZInfo current = *this;
    current.m_user = GetLoginName();
    current.m_host = GetMachineName();
    if (m_textureFile.empty())
        current.m_textureFile = "none";
    ZDate now;

    ZFieldIO io(out);
    io.Format("INFO info\n{\n");
    current.TextFields(io);
    io.Format("\tdate %/%/%\n\ttime %.%:%\n}\n", now.day, now.month, now.year, now.hour, now.minute, now.second);
    return io.IsGood();
}

bool ZInfo::ReadChunk(ZTextReader& in)
{
    // Drops the opening brace.
    in.ReadToken();
    ZFieldIO io(in, kFormatVersion);
    TextFields(io);
    return io.IsGood() && ReadDate(in) && in.Expect("}") && in.IsGood();
}

bool ZInfo::ReadDate(ZTextReader& in)
{
    return ReadTriple(in, m_date.day, m_date.month, m_date.year) &&
           ReadTriple(in, m_date.hour, m_date.minute, m_date.second);
}

bool ZInfo::DoData(ZFileIO& file)
{
    if (file.IsWriting())
    {
        // `DoPayload` must move the same bytes on the counter as on the file, or the header states
        // a wrong size.
        ZChunkHeader header{TypeId::kInfo, 0, 0, MeasureChunk([this](ZFileIO& counter) { DoPayload(counter); })};
        if (!header.DoData(file))
            return false;
    }
    return DoPayload(file);
}

bool ZInfo::DoPayload(ZFileIO& file)
{
    ZFieldIO io(file, kFormatVersion);
    io.Values(m_word, m_originalFile, m_application, m_user, m_host);
    return io.IsGood() && DoDate(file);
}

bool ZInfo::DoDate(ZFileIO& file)
{
    // The date moves as one raw block, so it must be six numbers without padding.
    static_assert(sizeof m_date == 6 * sizeof(u32));
    return file.DoElements(&m_date, sizeof m_date, 1) != 0;
}

} // namespace ZVK
