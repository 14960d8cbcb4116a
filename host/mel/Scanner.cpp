/*
 * Walks a MEL text with one position, which rests on the first character of a piece or at the end
 * of the text, never on a blank or a comment. The constructor sets this up and TakeUpTo keeps it
 * so, since the reading methods advance through it. Peeking leaves the position alone, so a caller
 * can look at what comes next and then choose a reader. The text is only viewed, so it must
 * outlive the scanner and the views cut from it.
 */
#include "mel/Scanner.h"

#include "mel/Value.h"

#include <algorithm>

namespace host::mel
{
namespace
{

constexpr std::string_view kBlanks = " \t\r\n";
constexpr std::string_view kWordEnds = " \t\r\n;`\"(){}$,";
constexpr std::string_view kLongSymbols[] = {"==", "!=", "<=", ">=", "&&", "||", "++",
                                             "--", "+=", "-=", "*=", "/=", "%="};

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsNameStart(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

char Unescape(char c)
{
    switch (c)
    {
    case 'n':
        return '\n';
    case 'r':
        return '\r';
    case 't':
        return '\t';
    default:
        return c;
    }
}

} // namespace

Scanner::Scanner(std::string_view text) : m_text(text)
{
    SkipBlanks();
}

std::string_view Scanner::PeekName() const
{
    return IsNameStart(Peek()) ? m_text.substr(m_position, EndOfName(m_position) - m_position) : std::string_view();
}

std::string_view Scanner::PeekSymbol() const
{
    // At the end of the text the pair is empty, and so is the result; before a last lone character
    // it holds just that one.
    const std::string_view pair = m_text.substr(m_position, 2);
    return std::ranges::count(kLongSymbols, pair) != 0 ? pair : pair.substr(0, 1);
}

bool Scanner::Accept(std::string_view token)
{
    // Whole pieces are compared, so "in" is not accepted before "int", nor "+" before "+=".
    if (token != (IsNameStart(Peek()) ? PeekName() : PeekSymbol()))
        return false;
    TakeUpTo(m_position + token.size());
    return true;
}

void Scanner::Expect(std::string_view token)
{
    if (!Accept(token))
        Fail("expected \"" + std::string(token) + "\"");
}

std::string Scanner::ReadName()
{
    if (!IsNameStart(Peek()))
        Fail("expected a name");
    return std::string(TakeUpTo(EndOfName(m_position)));
}

std::string Scanner::ReadVariable()
{
    if (Peek() != '$' || EndOfName(m_position + 1) == m_position + 1)
        Fail("expected a variable");
    return std::string(TakeUpTo(EndOfName(m_position + 1)));
}

// The first character is passed over unseen, so the caller must have peeked at the opening quote.
// The position moves only once the closing quote is found, which lets an unterminated string be
// reported at the line where it opens.
std::string Scanner::ReadString()
{
    std::string text;
    for (std::size_t at = m_position + 1; at < m_text.size();)
    {
        // A long string's plain stretches are taken whole.
        std::size_t end = at;
        while (end < m_text.size() && m_text[end] != '"' && m_text[end] != '\\' && m_text[end] != '\n')
            ++end;
        text.append(m_text.substr(at, end - at));
        if (end == m_text.size() || m_text[end] == '\n')
            break;
        if (m_text[end] == '"')
        {
            TakeUpTo(end + 1);
            return text;
        }
        at = end + 1;
        // An escaped line break passes here and stays in the text, whereas a bare one ends the
        // loop above.
        if (at < m_text.size())
            text += Unescape(m_text[at++]);
        else
            text += '\\';
    }
    Fail("unterminated string");
}

std::string_view Scanner::ReadNumber()
{
    const auto isExponentMark = [](char c) { return c == 'e' || c == 'E'; };
    std::size_t end = m_position;
    for (char previous = '\0'; end < m_text.size(); previous = m_text[end++])
    {
        const char c = m_text[end];
        // A sign belongs to the number only right after an exponent mark: `1.5e-3+2` gives
        // `1.5e-3`. The spelling is not checked, so `1.2.3` is taken whole.
        if (!IsDigit(c) && c != '.' && !isExponentMark(c) && !(isExponentMark(previous) && (c == '+' || c == '-')))
            break;
    }
    return TakeUpTo(end);
}

std::string_view Scanner::ReadWord()
{
    // A slash ends no word, so `a//b` is one argument, although two slashes after a blank open a
    // comment.
    const std::size_t end = std::min(m_text.find_first_of(kWordEnds, m_position), m_text.size());
    if (end == m_position)
        Fail("expected an argument");
    return TakeUpTo(end);
}

void Scanner::Fail(const std::string& problem) const
{
    // Blanks are already passed over, so a piece missing at the end of a line is reported at the
    // line of the next piece.
    const auto line = 1 + std::ranges::count(m_text.substr(0, m_position), '\n');
    throw Error("Line " + std::to_string(line) + ": Syntax error, " + problem + ".");
}

std::size_t Scanner::EndOfName(std::size_t start) const
{
    while (start < m_text.size() && (IsNameStart(m_text[start]) || IsDigit(m_text[start])))
        ++start;
    return start;
}

std::string_view Scanner::TakeUpTo(std::size_t end)
{
    // The end must not lie before the position, or the unsigned length would wrap.
    const std::string_view taken = m_text.substr(m_position, end - m_position);
    m_position = end;
    SkipBlanks();
    return taken;
}

void Scanner::SkipBlanks()
{
    for (;;)
    {
        m_position = std::min(m_text.find_first_not_of(kBlanks, m_position), m_text.size());
        const std::string_view opening = m_text.substr(m_position, 2);
        if (opening != "//" && opening != "/*")
            return;
        const std::string_view closing = opening == "//" ? "\n" : "*/";
        const std::size_t end = m_text.find(closing, m_position + opening.size());
        m_position = end == std::string_view::npos ? m_text.size() : end + closing.size();
    }
}

} // namespace host::mel
