#pragma once

#include <ZVK/io/FieldIO.h>

namespace ZVK
{

/// The eight bytes that open every binary chunk.
struct ZChunkHeader
{
    u16 type = 0;
    u8 hasExtraAttributes = 0;
    u8 unused = 0;
    u32 size = 0; ///< of the whole chunk, these bytes included

    bool DoData(ZFileIO& file) { return file.DoElements(this, sizeof *this, 1) != 0; }
};
static_assert(sizeof(ZChunkHeader) == 8);

/// The size of the chunk whose payload `transfer` writes to the `ZFileIO` it is given; 0 when no header can state it.
template <class Transfer>
u32 MeasureChunk(Transfer transfer)
{
    ZFileIO counter = ZFileIO::Counter();
    transfer(counter);
    const u64 size = sizeof(ZChunkHeader) + counter.Tell();
    return size <= std::numeric_limits<u32>::max() ? static_cast<u32>(size) : 0;
}

/// Moves the header of the chunk that holds a record's `Fields`.
template <Described Record>
bool DoRecordHeader(ZFileIO& file, u16 type, Record& record)
{
    const u32 size = MeasureChunk([&record](ZFileIO& counter) { ZFieldIO(counter, kFormatVersion).Values(record); });
    return ZChunkHeader{type, 0, 0, size}.DoData(file);
}

/// Runs a record's `Fields`, and tells whether all went well.
template <Described Record>
bool Transfer(ZFieldIO io, const Record& record)
{
    // Writing changes nothing, and no reader is handed a constant record.
    io.Values(const_cast<Record&>(record));
    return io.IsGood();
}

} // namespace ZVK
