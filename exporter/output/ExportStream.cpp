/*
 * Gathers text in one fixed buffer and passes it to the file in blocks. Draining empties the
 * buffer even after a failure, so writers can carry on unchecked.
 */
#include "output/ExportStream.h"

namespace ZVK
{

constexpr std::size_t kBufferSize = 64 * 1024;

ExportStream::ExportStream(const std::string& path)
    : m_file(std::fopen(path.c_str(), "w")), m_buffer(kBufferSize), m_next(m_buffer.data()),
      m_end(m_next + kBufferSize), m_good(m_file != nullptr)
{
}

ExportStream::~ExportStream()
{
    Close();
}

bool ExportStream::Close()
{
    Drain();
    // The handle is released before closing, so the destructor's second call finds no file and
    // closes nothing twice.
    if (m_file && std::fclose(m_file.release()) != 0)
        m_good = false;
    return m_good;
}

ExportStream& ExportStream::operator<<(std::string_view text)
{
    while (!text.empty())
    {
        char* const next = Reserve(1);
        const std::size_t copied = text.copy(next, GetRoom());
        m_next += copied;
        text.remove_prefix(copied);
    }
    return *this;
}

void ExportStream::Drain()
{
    const std::size_t size = kBufferSize - GetRoom();
    if (m_good && size > 0)
        m_good = m_file && std::fwrite(m_buffer.data(), 1, size, m_file.get()) == size;
    m_next = m_buffer.data();
}

} // namespace ZVK
