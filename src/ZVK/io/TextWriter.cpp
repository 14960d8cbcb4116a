/*
 * Gathers text in one buffer that goes to the file whenever room runs out or the caller flushes;
 * without a file the buffer keeps everything and grows.
 */
#include <ZVK/io/TextWriter.h>

#include <ZVK/io/TextReader.h>

namespace ZVK
{

constexpr std::size_t kWriteBufferSize = 64 * 1024;

ZTextWriter::ZTextWriter(std::FILE* file) : m_file(file), m_buffer(kWriteBufferSize, '\0'), m_failed(!file) {}

void ZTextWriter::WriteWord(std::string_view word)
{
    for (const char character : word.empty() ? kEmptyWord : word)
        *this << (IsSpace(character) ? '_' : character);
}

void ZTextWriter::WriteQuoted(std::string_view text)
{
    *this << '"';
    for (const char character : text)
        *this << InQuotes(character);
    *this << '"';
}

void ZTextWriter::Flush()
{
    if (!m_file)
        return;
    m_failed = m_failed || std::fwrite(m_buffer.data(), 1, m_size, m_file) != m_size || std::fflush(m_file) != 0;
    // Emptied after a failed write too, so a broken file cannot make the buffer pile up.
    m_size = 0;
}

void ZTextWriter::MakeRoom(std::size_t bytes)
{
    Flush();
    if (m_size + bytes > m_buffer.size())
        m_buffer.resize(2 * (m_size + bytes));
}

} // namespace ZVK
