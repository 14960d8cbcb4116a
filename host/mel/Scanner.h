#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace host::mel
{

/// Cuts MEL text into the pieces that the parser asks for. There is no fixed list of tokens, because `-s` and `a|b` are
/// words among a command's arguments and operations anywhere else. Blanks and comments are passed over.
class Scanner
{
public:
    explicit Scanner(std::string_view text);

    bool AtEnd() const { return m_position == m_text.size(); }
    /// The next character; zero at the end.
    char Peek() const { return AtEnd() ? '\0' : m_text[m_position]; }
    /// The name that comes next, or nothing.
    std::string_view PeekName() const;
    /// The operator or punctuation mark that comes next: "+=" rather than "+".
    std::string_view PeekSymbol() const;

    /// Takes the keyword or symbol if it comes next.
    bool Accept(std::string_view token);
    void Expect(std::string_view token);

    std::string ReadName();
    /// The name with its "$".
    std::string ReadVariable();
    std::string ReadString();
    std::string_view ReadNumber();
    /// An unquoted argument of a command.
    std::string_view ReadWord();

    [[noreturn]] void Fail(const std::string& problem) const;

private:
    std::size_t EndOfName(std::size_t start) const;
    std::string_view TakeUpTo(std::size_t end);
    void SkipBlanks();

    std::string_view m_text;
    std::size_t m_position = 0;
};

} // namespace host::mel
