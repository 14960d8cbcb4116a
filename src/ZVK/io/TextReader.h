#pragma once

#include <ZVK/io/Components.h>

#include <cstdio>
#include <string>
#include <string_view>

namespace ZVK
{

/// The least that a token takes: a character and the white space after it.
inline constexpr u32 kLeastTokenBytes = 2;

/// Stands for an empty string where the text form needs a token.
inline constexpr std::string_view kEmptyWord = "\"\"";

constexpr bool IsSpace(char character)
{
    return character == ' ' || (character >= '\t' && character <= '\r');
}

/// With the ASCII letters in lower case.
std::string Lowered(std::string_view text);

/// Text that a reader expects, with the place in our sources that expects it.
struct ZExpected
{
    ZExpected(std::string_view text, const char* file = __builtin_FILE(), int line = __builtin_LINE())
        : text(text), file(file), line(line)
    {
    }
    ZExpected(const char* text, const char* file = __builtin_FILE(), int line = __builtin_LINE())
        : ZExpected(std::string_view(text), file, line)
    {
    }

    std::string_view text;
    const char* file = nullptr;
    int line = 0;
};

/// The input stream of the text form. It ignores the locale, and once a read has failed every later one fails.
class ZTextReader
{
public:
    /// The text must outlive the reader.
    explicit ZTextReader(std::string_view text);
    /// Reads the caller's file piece by piece.
    explicit ZTextReader(std::FILE* file);
    ZTextReader(const ZTextReader&) = delete;
    ZTextReader& operator=(const ZTextReader&) = delete;

    /// No read has failed, and none has met the end of the data.
    bool IsGood() const { return !m_failed && !m_atEnd; }
    bool HasFailed() const { return m_failed; }
    bool IsAtEnd() const { return m_atEnd; }
    void Fail();

    u64 GetBytesLeft() const { return static_cast<u64>(m_filled - m_next) + m_unread; }
    /// How far the reading has come, in bytes from the start; after a failure, where it failed.
    u64 GetPosition() const { return m_failed ? m_failedAt : m_size - GetBytesLeft(); }
    /// The token at which the reading failed, cut short; empty at the end of the data or before any failure.
    const std::string& GetFailedToken() const { return m_failedToken; }

    /// The next run of characters without white space. Fails, and gives nothing, when there is none.
    std::string ReadToken() { return std::string(TakeToken()); }
    /// The same without moving on or failing. The view lasts until the next read.
    std::string_view PeekToken();
    /// Reads back what `ZTextWriter::WriteWord` writes.
    std::string ReadWord();
    /// Up to, and without, the next line feed or carriage return.
    std::string ReadLine();
    bool ReadCharacter(char& character);
    /// The same without moving on or failing; 0 at the end of the data.
    char PeekCharacter() { return m_next != m_limit || Refill() ? *m_next : '\0'; }

    /// Takes a token and compares it, letter case aside. A mismatch is logged, but does not fail the stream.
    bool Expect(const ZExpected& keyword);

    /// Puts text back in front of what is left, to be read again.
    void Unread(std::string_view text);

    /// Passes over the rest of a block whose opening brace has been read.
    void SkipBlock();

    template <Numeric T>
    ZTextReader& operator>>(T& value)
    {
        ForEachComponent(value, [this](auto& number) { this->ReadNumber(number); });
        return *this;
    }

    /// "0" or "1".
    ZTextReader& operator>>(bool& value);

    /// Reads a count of items that take at least `tokensEach` tokens. Gives 0 and fails for an impossible one.
    u32 ReadCount(u32 tokensEach = 1);
    /// Holds a count that follows from earlier values against the bytes left, and fails for an impossible one.
    bool CheckCount(u64 count, u32 tokensEach = 1);

private:
    template <Number T>
    void ReadNumber(T& number)
    {
        const char* const end = SkipSpace() ? Parse(number) : nullptr;
        if (end) [[likely]]
            MoveTo(end);
        else
            Fail();
    }

    /// Files write the highest unsigned value, "none", as -1; and a byte keeps the low bits of whatever stands there.
    template <Number T>
    const char* Parse(T& number)
    {
        if constexpr (std::unsigned_integral<T>)
            if (sizeof(T) == 1 || *m_next == '-') [[unlikely]]
            {
                i32 value = 0;
                const char* const end = ParseNumber(m_next, m_limit, value);
                number = end ? static_cast<T>(value) : number;
                return end;
            }
        return ParseNumber(m_next, m_limit, number);
    }

    /// False when no token follows.
    bool SkipSpace()
    {
        do
        {
            for (const char* next = m_next; next != m_limit; ++next)
                if (!IsSpace(*next))
                {
                    m_next = next;
                    return true;
                }
            m_next = m_limit;
        } while (Refill());
        return false;
    }

    void MoveTo(const char* endOfToken)
    {
        m_next = endOfToken;
        if (endOfToken == m_limit) [[unlikely]]
            m_atEnd = true;
    }

    std::string_view TakeToken();
    bool Refill();

    const char* m_next = nullptr;
    const char* m_limit = nullptr;  ///< just after white space, or the end of the data: no token lies across it
    const char* m_filled = nullptr; ///< the end of what is in memory
    std::FILE* m_file = nullptr;
    u64 m_unread = 0;
    u64 m_size = 0;
    u64 m_failedAt = 0;
    std::string m_failedToken;
    std::string m_buffer;
    bool m_failed = false;
    bool m_atEnd = false;
};

/// Reads a token, lowers its letters and tells whether it is the keyword, letter case aside.
bool ExpectKeyword(std::string_view keyword, ZTextReader& in, std::string& token);

/// Text between double quotes, without escapes, or else a bare token.
bool ReadQuotedWord(ZTextReader& in, std::string& word);

} // namespace ZVK
