#include <ZVK/nodes/collection/ObjectSet.h>

#include <ZVK/io/FieldIO.h>
#include <ZVK/model/Property.h>

namespace ZVK
{
namespace
{

constexpr char kQuote = '"';
constexpr std::string_view kBlanks = " \t\r";

/// Whether a quote closes the annotation, by the first character behind it that is no blank.
bool Closes(char next, bool isFirstInside)
{
    return next == '\n' || (next == '}' && isFirstInside);
}

/// What an annotation's reading took from behind the opening quote, and where the closing quote stands in it.
struct Taken
{
    std::string text;
    std::size_t closedAt = std::string::npos;
};

/// Reads on from behind the opening quote to the closing one, or to the end of the data.
Taken ReadQuotedAnnotation(ZTextReader& in)
{
    Taken taken;
    std::string& text = taken.text;
    bool isFirst = true;
    // Meeting the end of the data does not fail the reader, which may yet be given back what was taken.
    for (char character = 0; (in.PeekCharacter() != '\0' || !in.IsAtEnd()) && in.ReadCharacter(character);)
    {
        // A file written on Windows has its line ends in here too.
        if (character == '\r' && in.PeekCharacter() == '\n')
            continue;
        text += character;
        // A lone quote at the end of a chunk is an empty annotation.
        if (text == "\n" && in.PeekCharacter() == '}')
        {
            taken.closedAt = 0;
            text.clear();
            return taken;
        }
        if (character != kQuote)
            continue;

        const std::size_t quote = text.size() - 1;
        while (kBlanks.find(in.PeekCharacter()) != std::string_view::npos && in.ReadCharacter(character))
            text += character;
        if (Closes(in.PeekCharacter(), std::exchange(isFirst, false)))
        {
            taken.closedAt = quote;
            return taken;
        }
    }
    return taken;
}

/// Whether the text opens a chunk as the writer lays it out: a line of a keyword and a name, then a brace alone.
bool OpensAChunk(std::string_view text)
{
    std::size_t numWords = 0;
    std::size_t at = 0;
    for (bool inWord = false; at < text.size() && text[at] != '\n'; ++at)
    {
        const bool isBlank = kBlanks.find(text[at]) != std::string_view::npos;
        numWords += !isBlank && !inWord;
        inWord = !isBlank;
    }
    const std::size_t brace = text.find_first_not_of(kBlanks, at + 1);
    return numWords == 2 && brace != std::string_view::npos && text[brace] == '{';
}

/// Where a line that closes the annotation's own chunk begins, from a place on: a brace alone, followed by the opening
/// of another chunk, or by nothing but the end of the data. Such a line means that the annotation has lost its closing
/// quote, so the writer never leaves one in an annotation.
std::size_t FindChunkEnd(std::string_view text, bool reachedTheEnd, std::size_t from = 0)
{
    for (std::size_t line = text.find("\n}", from); line != std::string_view::npos; line = text.find("\n}", line + 1))
    {
        const std::size_t next = text.find_first_not_of(kBlanks, line + 2);
        if (next == std::string_view::npos || text[next] != '\n')
            continue;
        if (OpensAChunk(text.substr(next + 1)) ||
            (reachedTheEnd && text.find_first_not_of(" \t\r\n", next) == std::string_view::npos))
            return line;
    }
    return std::string_view::npos;
}

std::string ReadQuotedAnnotation(ZTextReader& in, const ZObjectSet& set)
{
    const Taken taken = ReadQuotedAnnotation(in);
    const std::string_view text = taken.text;
    const bool isClosed = taken.closedAt != std::string::npos;
    const std::size_t end = FindChunkEnd(text.substr(0, isClosed ? taken.closedAt : text.size()), !isClosed);
    if (end == std::string_view::npos)
        return std::string(text.substr(0, taken.closedAt));

    GetLogger()->Logf(kLogWarning, "The annotation of set \"%s\" has no closing quote; it ends with its chunk",
                      set.GetName());
    in.Unread(text.substr(end + 1));
    return std::string(text.substr(0, end));
}

std::string ReadAnnotation(ZTextReader& in, const ZObjectSet& set)
{
    if (char quote = 0; in.PeekToken().starts_with(kQuote) && in.ReadCharacter(quote))
        return ReadQuotedAnnotation(in, set);
    std::string word = in.ReadToken();
    if (word.ends_with(kQuote))
        word.pop_back();
    return word;
}

/// Text between double quotes that may itself hold quotes, braces and line ends.
struct Annotation
{
    std::string& text;
    const ZObjectSet& set;

    void Fields(ZFieldIO& io) const
    {
        if (ZTextReader* in = io.GetReader())
            text = ReadAnnotation(*in, set);
        else if (ZTextWriter* out = io.GetWriter())
            *out << QuoteAnnotation(text);
        else
            io.Values(text);
    }
};

} // namespace

std::string QuoteAnnotation(std::string text)
{
    bool isFirst = true;
    for (std::size_t at = text.find(kQuote); at != std::string::npos; at = text.find(kQuote, at + 1))
    {
        const std::size_t next = text.find_first_not_of(kBlanks, at + 1);
        if (next != std::string::npos && Closes(text[next], isFirst))
            text[at] = '\'';
        else
            isFirst = false;
    }
    // A blank keeps a brace that stands alone on its line ahead of what looks like a chunk from ending the chunk.
    for (std::size_t line = FindChunkEnd(text, false); line != std::string::npos;
         line = FindChunkEnd(text, false, line))
        text.insert(line + 1, 1, ' ');
    // Without the blank, the opening quote would pass for a lone one.
    const bool looksLone = text.starts_with("\n}") || text.starts_with("\r\n}");
    return kQuote + std::string(looksLone ? " " : "") + text + kQuote;
}

void ZObjectSet::Fields(ZFieldIO& io)
{
    ZNodeCollection::Fields(io);
    io.Field("annotation", Annotation{m_annotation, *this});
}

// clang-format off
const ZPropertyAccessor ZObjectSetPropertyAccessor{ZObjectSet::kType, ZNodeCollectionPropertyAccessor, {
    Property<&ZObjectSet::GetAnnotation, &ZObjectSet::SetAnnotation>(2, "annotation"),
}};
// clang-format on

} // namespace ZVK
