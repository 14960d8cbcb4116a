#pragma once

#include <ZVK/support/Number.h>
#include <ZVK/support/System.h>

#include <maya/MString.h>

#include <string>
#include <string_view>
#include <vector>

namespace ZVK
{

/// The text file of one export, with its nesting depth. Text gathers in a buffer that goes to the file only when it
/// is full and on `Close`. The first failure sticks: later text is dropped, and `Close` answers false.
class ExportStream
{
public:
    /// Truncates the file. The stream is not good when it cannot be opened.
    explicit ExportStream(const std::string& path);
    ExportStream(const ExportStream&) = delete;
    ExportStream& operator=(const ExportStream&) = delete;
    ~ExportStream();

    bool IsGood() const { return m_good; }

    /// Whether all the text reached the file.
    bool Close();

    /// The number of tabs before each line.
    u32 indent = 0;

    ExportStream& operator<<(char c)
    {
        *Reserve(1) = c;
        ++m_next;
        return *this;
    }

    /// Integers in decimal, the rest with six significant digits. A NaN is written as such.
    template <Number T>
    ExportStream& operator<<(T value)
    {
        m_next = FormatNumber(Reserve(kMaxNumberLength), value);
        return *this;
    }

    /// 1 or 0. A template, so that no pointer or status converts to it.
    template <std::same_as<bool> T>
    ExportStream& operator<<(T value)
    {
        return *this << (value ? '1' : '0');
    }

    ExportStream& operator<<(std::string_view text);
    ExportStream& operator<<(const char* text) { return *this << std::string_view(text); }
    ExportStream& operator<<(const MString& text) { return *this << text.asChar(); }

private:
    std::size_t GetRoom() const { return static_cast<std::size_t>(m_end - m_next); }

    char* Reserve(std::size_t size)
    {
        if (GetRoom() < size) [[unlikely]]
            Drain();
        return m_next;
    }

    void Drain();

    ZFileHandle m_file;
    std::vector<char> m_buffer;
    char* m_next = nullptr;
    char* m_end = nullptr;
    bool m_good = false;
};

inline void IndentIn(ExportStream& out)
{
    ++out.indent;
}

inline void IndentOut(ExportStream& out)
{
    if (out.indent > 0)
        --out.indent;
}

inline void WriteIndent(ExportStream& out)
{
    for (u32 level = out.indent; level > 0; --level)
        out << '\t';
}

/// Without indentation or line end.
inline void WriteText(ExportStream& out, std::string_view text)
{
    out << text;
}

/// The indentation, the values with one blank between them, and a line end. Answers whether the stream is good.
template <class First, class... Rest>
bool WriteLine(ExportStream& out, const First& first, const Rest&... rest)
{
    WriteIndent(out);
    out << first;
    ((out << ' ' << rest), ...);
    return (out << '\n').IsGood();
}

/// One more level of indentation for as long as it lives.
class ScopedIndent
{
public:
    explicit ScopedIndent(ExportStream& out) : m_out(out) { IndentIn(out); }
    ScopedIndent(const ScopedIndent&) = delete;
    ScopedIndent& operator=(const ScopedIndent&) = delete;
    ~ScopedIndent() { IndentOut(m_out); }

private:
    ExportStream& m_out;
};

/// A block that is closed on every path: its head line (as `WriteLine` takes it, if any) and "{", one more level of
/// indentation, and "}" when the guard ends.
class ScopedBlock
{
public:
    template <class... Head>
    explicit ScopedBlock(ExportStream& out, const Head&... head) : m_out(out)
    {
        if constexpr (sizeof...(Head) > 0)
            WriteLine(out, head...);
        WriteLine(out, '{');
        IndentIn(out);
    }
    ScopedBlock(const ScopedBlock&) = delete;
    ScopedBlock& operator=(const ScopedBlock&) = delete;

    ~ScopedBlock()
    {
        IndentOut(m_out);
        WriteLine(m_out, '}');
    }

private:
    ExportStream& m_out;
};

} // namespace ZVK
