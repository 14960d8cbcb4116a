#include <ZVK/model/ExtraAttributes.h>

#include <ZVK/model/ChunkHeader.h>

namespace ZVK
{
namespace
{

using namespace std::string_view_literals;

/// The characters that are escaped, and the letter that follows the backslash for each.
constexpr std::string_view kEscaped = "\0\a\t\n\r\"\\"sv;
constexpr std::string_view kEscapeLetters = "0atnr\"\\";

} // namespace

ZExtraAttributes::ZExtraAttributes(const ZExtraAttributes& other)
{
    for (const auto& attribute : other.m_attributes)
        m_attributes.Append(std::make_unique<ZAttributeValue>(*attribute));
}

ZAttributeValue* ZExtraAttributes::Find(const std::string& name) const
{
    for (const auto& attribute : m_attributes)
        if (name == attribute->GetName())
            return attribute.get();
    return nullptr;
}

void ZExtraAttributes::NodeDeath(ZModel* model, u32 deadId)
{
    for (const auto& attribute : m_attributes)
        attribute->NodeDeath(model, deadId);
}

ZTextWriter& ZExtraAttributes::WriteChunk(ZTextWriter& out) const
{
    if (m_attributes.Empty())
        return out;
    out << "\tEXTRA_ATTRIBUTES\n\t{\n";
    for (const auto& attribute : m_attributes)
        Transfer(ZFieldIO(out), *attribute);
    return out << "\t}\n";
}

ZTextReader& ZExtraAttributes::ReadChunk(ZTextReader& in)
{
    ZFieldIO io(in, kFormatVersion);
    io.Format("{");
    while (io.IsGood() && !in.PeekToken().starts_with('}'))
        io.Values(Add());
    if (io.IsGood())
        in.ReadToken();
    else
        in.Fail();
    return in;
}

bool ZExtraAttributes::DoData(ZFileIO& file, ZModel* model)
{
    u32 count = Size();
    if (!Transfer({file, kFormatVersion}, Count{count}))
        return false;
    for (u32 i = 0; i < count; ++i)
    {
        if ((file.IsReading() ? Add() : (*this)[i]).DoData(file, model))
            continue;
        if (file.IsReading())
            m_attributes.RemoveAt(Size() - 1);
        return false;
    }
    return true;
}

u32 ZExtraAttributes::GetDataSize() const
{
    u32 size = sizeof(u32);
    for (const auto& attribute : m_attributes)
        size += attribute->GetDataSize();
    return size;
}

void WriteQuotedLine(ZTextWriter& out, std::string_view text)
{
    out << '"';
    for (const char character : text)
    {
        if (const std::size_t escape = kEscaped.find(character); escape != std::string_view::npos)
            out << '\\' << kEscapeLetters[escape];
        else
            out << character;
    }
    out << '"';
}

std::string ReadQuotedLine(ZTextReader& in)
{
    std::string line;
    while (line.empty() && in.IsGood())
        line = in.ReadLine();

    std::string text;
    const std::size_t quote = line.find('"');
    if (quote == std::string::npos)
        return text;
    for (std::size_t i = quote + 1; i < line.size() && line[i] != '"'; ++i)
    {
        if (line[i] == '\\')
        {
            if (const std::size_t escape = kEscapeLetters.find(line[++i]); escape != std::string_view::npos)
                text += kEscaped[escape];
        }
        else if (line[i] != '\0')
        {
            text += line[i];
        }
    }
    return text;
}

} // namespace ZVK
