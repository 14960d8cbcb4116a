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

/// Reads on from behind the opening quote.
std::string ReadQuotedAnnotation(ZTextReader& in)
{
    std::string text;
    bool isFirst = true;
    for (char character = 0; in.ReadCharacter(character);)
    {
        // A file written on Windows has its line ends in here too.
        if (character == '\r' && in.PeekCharacter() == '\n')
            continue;
        text += character;
        // A lone quote at the end of a chunk is an empty annotation.
        if (text == "\n" && in.PeekCharacter() == '}')
            return {};
        if (character != kQuote)
            continue;

        const std::size_t quote = text.size() - 1;
        while (kBlanks.find(in.PeekCharacter()) != std::string_view::npos && in.ReadCharacter(character))
            text += character;
        if (Closes(in.PeekCharacter(), std::exchange(isFirst, false)))
            return text.substr(0, quote);
    }
    return text;
}

std::string ReadAnnotation(ZTextReader& in)
{
    if (char quote = 0; in.PeekToken().starts_with(kQuote) && in.ReadCharacter(quote))
        return ReadQuotedAnnotation(in);
    std::string word = in.ReadToken();
    if (word.ends_with(kQuote))
        word.pop_back();
    return word;
}

/// Text between double quotes that may itself hold quotes, braces and line ends.
struct Annotation
{
    std::string& text;

    void Fields(ZFieldIO& io) const
    {
        if (ZTextReader* in = io.GetReader())
            text = ReadAnnotation(*in);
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
    // Without the blank, the opening quote would pass for a lone one.
    const bool looksLone = text.starts_with("\n}") || text.starts_with("\r\n}");
    return kQuote + std::string(looksLone ? " " : "") + text + kQuote;
}

void ZObjectSet::Fields(ZFieldIO& io)
{
    ZNodeCollection::Fields(io);
    io.Field("annotation", Annotation{m_annotation});
}

// clang-format off
const ZPropertyAccessor ZObjectSetPropertyAccessor{ZObjectSet::kType, ZNodeCollectionPropertyAccessor, {
    Property<&ZObjectSet::GetAnnotation, &ZObjectSet::SetAnnotation>(2, "annotation"),
}};
// clang-format on

} // namespace ZVK
