#include <ZVK/io/QuotedString.h>

#include <ZVK/io/TextReader.h>

namespace ZVK
{
namespace
{

using namespace std::string_view_literals;

/// The characters that are escaped, and the letter that follows the backslash for each.
constexpr std::string_view kEscaped = "\0\a\t\n\r\"\\"sv;
constexpr std::string_view kEscapeLetters = "0atnr\"\\";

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
