#pragma once

#include <ZVK/io/Components.h>
#include <ZVK/io/Count.h>
#include <ZVK/support/Array.h>
#include <ZVK/support/System.h>

#include <bit>
#include <string>

namespace ZVK
{

static_assert(std::endian::native == std::endian::little, "Values travel as they lie in memory");

/// Moves values between memory and a binary file, in one direction, so that one routine both reads and writes.
/// A transfer returns the number of elements moved, counts and lengths included; a short one is logged and returns 0.
class ZFileIO
{
public:
    ZFileIO(const std::string& path, bool reading);
    /// The file stays the caller's.
    ZFileIO(std::FILE* file, bool reading);
    /// Writes nowhere; `Tell` gives the bytes that it was handed.
    static ZFileIO Counter();

    void Close();

    bool IsReading() const { return m_reading; }
    bool IsWriting() const { return !m_reading; }
    bool IsCounting() const { return m_counting; }
    /// Whether a file is open, and no read has gone past its end.
    bool IsValid() const { return m_file && !m_pastEnd; }

    u64 Tell() const { return m_position; }
    void Skip(std::int64_t bytes) { Seek(m_position + static_cast<u64>(bytes)); }
    void Seek(u64 position);

    /// Where reading ends: the end of the file unless it was moved.
    u64 GetEnd() const { return m_end; }
    void SetEnd(u64 end) { m_end = end; }
    u64 GetBytesLeft() const { return m_position < m_end ? m_end - m_position : 0; }

    u32 DoData(void* bytes, u32 count) { return DoElements(bytes, 1, count); }

    template <Numeric T>
    u32 DoData(T* values, u32 count)
    {
        return DoElements(values, sizeof(T), count);
    }

    /// Twelve bytes each. A short run returns the number moved.
    u32 DoData(ZVector3* values, u32 count);

    /// A 16-bit length and the bytes. A longer string is refused.
    u32 DoData(std::string& text);

    /// A 32-bit count and the elements.
    template <Numeric T>
    u32 DoData(ZArray<T>& array)
    {
        return DoSize(array, kBinarySize<T>) && DoData(array.begin(), array.Size()) == array.Size() ? 1 + array.Size()
                                                                                                    : 0;
    }

    u32 DoData(ZArray<std::string>& array);

    /// Moves records as they lie in memory.
    u32 DoElements(void* elements, u32 elementSize, u32 count);

private:
    template <class T>
    bool DoSize(ZArray<T>& array, u32 bytesEach)
    {
        u32 count = array.Size();
        if (!DoCount(count, bytesEach))
            return false;
        array.Resize(count);
        return true;
    }

    bool DoCount(u32& count, u32 bytesEach)
    {
        return DoData(&count, 1) && (!m_reading || CheckCount(count, bytesEach, GetBytesLeft()));
    }

    u32 Move(void* elements, u32 elementSize, u32 count);

    ZFileHandle m_ownedFile;
    std::FILE* m_file = nullptr;
    u64 m_position = 0;
    u64 m_end = 0;
    bool m_reading = false;
    bool m_counting = false;
    bool m_pastEnd = false;
};

template <class T>
u32 DoData(ZFileIO& file, ZArray<T>& array)
{
    return file.DoData(array);
}

} // namespace ZVK
