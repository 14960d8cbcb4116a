#pragma once

#include <ZVK/io/Components.h>

#include <cstdio>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

namespace ZVK
{

/// What a character becomes between the double quotes of a name, where the text form has no escapes.
constexpr char InQuotes(char character)
{
    return character == '"' ? '\'' : character;
}

/// The output stream of the text form. It ignores the locale, and once it has failed it stays failed.
class ZTextWriter
{
public:
    /// Keeps the text in memory, for `GetText`.
    ZTextWriter() = default;
    /// The file stays the caller's, and has all the text only after `Flush`.
    explicit ZTextWriter(std::FILE* file);
    ZTextWriter(const ZTextWriter&) = delete;
    ZTextWriter& operator=(const ZTextWriter&) = delete;

    ZTextWriter& operator<<(char character)
    {
        *Room(1) = character;
        ++m_size;
        return *this;
    }

    ZTextWriter& operator<<(std::string_view text)
    {
        if (!text.empty())
            std::memcpy(Room(text.size()), text.data(), text.size());
        m_size += text.size();
        return *this;
    }

    /// The components, separated by blanks.
    template <Numeric T>
    ZTextWriter& operator<<(const T& value)
    {
        char* const start = Room(kNumComponents<T> * (kMaxNumberLength + 1));
        char* end = start;
        ForEachComponent(value, [&end](auto number) {
            end = FormatNumber(end, number);
            *end++ = ' ';
        });
        m_size += static_cast<std::size_t>(end - start - 1);
        return *this;
    }

    /// One line: the indent, and each number followed by a blank. `As` is the type that the text shows.
    template <Number As, Number T>
    void WriteRow(u32 indent, std::span<const T> numbers)
    {
        char* const start = Room(indent + numbers.size() * (kMaxNumberLength + 1) + 1);
        char* end = start;
        for (u32 tab = 0; tab < indent; ++tab)
            *end++ = '\t';
        for (const T number : numbers)
        {
            end = FormatNumber(end, static_cast<As>(number));
            *end++ = ' ';
        }
        *end++ = '\n';
        m_size += static_cast<std::size_t>(end - start);
    }

    /// Writes text so that it reads back as one token: white space as underscores, and nothing as two quotes.
    void WriteWord(std::string_view word);

    /// Writes text between double quotes, each character as `InQuotes` gives it.
    void WriteQuoted(std::string_view text);

    void Flush();
    void Fail() { m_failed = true; }
    bool IsGood() const { return !m_failed; }
    std::string_view GetText() const { return {m_buffer.data(), m_size}; }

private:
    char* Room(std::size_t bytes)
    {
        if (bytes > m_buffer.size() - m_size) [[unlikely]]
            MakeRoom(bytes);
        return m_buffer.data() + m_size;
    }

    void MakeRoom(std::size_t bytes);

    std::FILE* m_file = nullptr;
    std::string m_buffer;
    std::size_t m_size = 0;
    bool m_failed = false;
};

} // namespace ZVK
