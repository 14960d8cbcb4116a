/*
 * Carries elements between memory and a binary file through `Move`, which reads, writes or merely
 * counts according to the flags set at construction. The `DoData` overloads build on it: a string
 * puts its length in front, an array of strings its count, and vectors pass through a packed
 * batch. The position is kept in a member beside the file's own, so both have to move together, as
 * they do in `Seek` and `Move`.
 */
#include <ZVK/io/FileIO.h>

#include <ZVK/support/Logger.h>

namespace ZVK
{
namespace
{

void LogShortTransfer(u32 asked, u32 moved)
{
    GetLogger()->Logf(kLogError, "ZFileIO::DoData : expected to read/write %u elements got %u", asked, moved);
}

} // namespace

ZFileIO::ZFileIO(const std::string& path, bool reading)
    : ZFileIO(std::fopen(path.c_str(), reading ? "rb" : "wb"), reading)
{
    // Takes over the file that the other constructor merely borrows. If opening failed, both
    // pointers are null and `IsValid` gives false.
    m_ownedFile.reset(m_file);
}

ZFileIO::ZFileIO(std::FILE* file, bool reading) : m_file(file), m_reading(reading)
{
    if (file)
        m_position = TellFile(file);
    if (file && reading)
        m_end = m_position + ZVK::GetBytesLeft(file);
}

ZFileIO ZFileIO::Counter()
{
    ZFileIO counter(nullptr, false);
    counter.m_counting = true;
    return counter;
}

void ZFileIO::Close()
{
    m_ownedFile.reset();
    m_file = nullptr;
    m_position = m_end = 0;
}

void ZFileIO::Seek(u64 position)
{
    if (!m_file || !SeekFile(m_file, position))
        return;
    m_position = position;
    m_pastEnd = false;
}

u32 ZFileIO::Move(void* elements, u32 elementSize, u32 count)
{
    const u64 asked = u64{elementSize} * count;
    u64 moved = m_counting ? asked : 0;
    if (m_file && asked > 0 && m_reading)
    {
        // Reading stops at `m_end` even where the file goes on: 12 bytes asked with 8 left reads
        // at most 8 and sets `m_pastEnd`.
        moved = std::fread(elements, 1, static_cast<std::size_t>(std::min(asked, GetBytesLeft())), m_file);
        m_pastEnd |= moved < asked;
    }
    else if (m_file && asked > 0)
    {
        moved = std::fwrite(elements, 1, static_cast<std::size_t>(asked), m_file);
    }
    m_position += moved;
    // The comparison also avoids dividing by an `elementSize` of 0. If 10 bytes of three 4-byte
    // elements move, the result is 2, yet the position advances by 10.
    return moved == asked ? count : static_cast<u32>(moved / elementSize);
}

u32 ZFileIO::DoElements(void* elements, u32 elementSize, u32 count)
{
    const u32 moved = Move(elements, elementSize, count);
    if (moved == count)
        return count;
    LogShortTransfer(count, moved);
    return 0;
}

u32 ZFileIO::DoData(ZVector3* values, u32 count)
{
    constexpr u32 kPackedSize = kBinarySize<ZVector3>;
    if (m_counting)
        return Move(values, kPackedSize, count);

    constexpr u32 kBatch = 4096;
    float packed[kBatch][3];
    u32 done = 0;
    while (done < count)
    {
        ZVector3* const batch = values + done;
        const u32 asked = std::min(kBatch, count - done);
        // Writing packs before `Move`, reading unpacks after it, and only what arrived, so vectors
        // behind a short read keep their values.
        for (u32 i = 0; !m_reading && i < asked; ++i)
            packed[i][0] = batch[i].x, packed[i][1] = batch[i].y, packed[i][2] = batch[i].z;
        const u32 moved = Move(packed, kPackedSize, asked);
        for (u32 i = 0; m_reading && i < moved; ++i)
            batch[i] = {packed[i][0], packed[i][1], packed[i][2]};

        done += moved;
        if (moved < asked)
        {
            LogShortTransfer(count, done);
            break;
        }
    }
    return done;
}

u32 ZFileIO::DoData(std::string& text)
{
    if (!m_reading && !m_counting && text.size() > std::numeric_limits<u16>::max())
    {
        GetLogger()->Logf(kLogError, "A string of %u bytes does not fit the binary form: \"%.40s...\"",
                          static_cast<u32>(text.size()), text.c_str());
        return 0;
    }

    auto length = static_cast<u16>(text.size());
    if (!DoData(&length, 1))
        return 0;
    if (m_reading)
        text.resize(length);
    const auto size = static_cast<u32>(text.size());
    // Compared with `size` because an empty string moves 0 bytes and still succeeds, giving 1.
    return DoElements(text.data(), 1, size) == size ? 1 + size : 0;
}

u32 ZFileIO::DoData(ZArray<std::string>& array)
{
    u32 count = array.Size();
    if (!DoCount(count, sizeof(u16)))
        return 0;
    // A string takes many times the two bytes that it needs at least, so each is made only as it is read.
    if (m_reading)
        array.Clear();
    // The count itself is the first 1, which tells an empty array from a failure. "ab" and "c"
    // give 1 + 3 + 2 = 6.
    u32 total = 1;
    for (u32 i = 0; i < count; ++i)
    {
        const u32 moved = DoData(m_reading ? array.Append({}) : array[i]);
        if (moved == 0)
            return 0;
        total += moved;
    }
    return total;
}

} // namespace ZVK
