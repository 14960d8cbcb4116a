/*
 * Writes and reads strings in two quoted forms. `QuoteString` and `ReadQuotedLine` use backslash
 * escapes and work on one whole line, while the pair for names has no escapes and adds quotes only
 * where plain text would not read back. Each reader undoes the choices of its writer, so the two
 * sides of a pair must change together.
 */
#include <ZVK/io/QuotedString.h>

#include <ZVK/io/TextReader.h>
#include <ZVK/io/TextWriter.h>

#include <algorithm>

namespace ZVK
{
namespace
{

using namespace std::string_view_literals;

/// The characters that are escaped, and the letter that follows the backslash for each.
constexpr std::string_view kEscaped = "\0\a\t\n\r\"\\"sv;
// Pairs with `kEscaped` by index, in both directions: the line feed is at 3 there, and 'n' is at 3
// here.
constexpr std::string_view kEscapeLetters = "0atnr\"\\";

/// What the reader of a line's end passes over at either end of a name.
constexpr bool IsLineBlank(char character)
{
    return character == ' ' || character == '\t';
}

} // namespace

std::string QuoteString(std::string_view text)
{
    std::string quoted = "\"";
    for (const char character : text)
    {
        if (const std::size_t escape = kEscaped.find(character); escape != std::string_view::npos)
            quoted += {'\\', kEscapeLetters[escape]};
        else
            quoted += character;
    }
    return quoted + '"';
}

std::string ReadQuotedLine(ZTextReader& in)
{
    std::string line;
    // `ReadLine` stops at either line end character, so a CR LF pair leaves an empty line behind,
    // which is passed over here.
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
            // An unknown escape is dropped with its backslash. After a backslash that ends the
            // line, `line[++i]` is the string's terminating zero, which matches no letter, and the
            // loop ends.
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

std::string NameEndingALine(std::string_view name)
{
    std::string shown(name.size(), '\0');
    std::ranges::transform(name, shown.begin(), InQuotes);
    // Checked after `InQuotes`, on the characters that will be written. "a " needs quotes because
    // the reader trims trailing blanks.
    const bool readsBack = shown.find_first_of("\r\n") == std::string::npos &&
                           (shown.empty() || (!IsLineBlank(shown.front()) && !IsLineBlank(shown.back())));
    return readsBack ? shown : '"' + shown + '"';
}

std::string ReadNameEndingALine(ZTextReader& in)
{
    char character = 0;
    while (IsLineBlank(in.PeekCharacter()) && in.ReadCharacter(character))
        continue;
    if (in.PeekCharacter() == '"' && in.ReadCharacter(character))
    {
        std::string name;
        // Goes by characters rather than by line, so a line end between the quotes stays in the
        // name.
        while (in.ReadCharacter(character) && character != '"')
            name += character;
        in.ReadLine();
        return name;
    }
    std::string name = in.ReadLine();
    name.erase(std::find_if_not(name.rbegin(), name.rend(), IsLineBlank).base(), name.end());
    return name;
}

} // namespace ZVK
