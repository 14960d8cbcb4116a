#pragma once
// The chunks of a binary file, as docs/file-format.md lays them out.

#include "library/LibraryTest.h"

#include <ZVK/model/TypeIds.h>

#include <cstring>
#include <vector>

namespace ZVK
{

template <class T>
T ValueAt(const std::string& file, std::size_t at)
{
    T value{};
    std::memcpy(&value, &file[at], sizeof value);
    return value;
}

struct Chunk
{
    std::size_t start = 0;
    std::size_t end = 0;
    u16 type = 0;

    /// Declarations number the types of the nodes behind them, so the load cannot go on behind a broken one.
    bool EndsTheLoadWhenBroken() const
    {
        return type == TypeId::kNewNodeDeclaration || type == TypeId::kInheritedNodeDeclaration;
    }
    bool IsNode() const { return type != TypeId::kInfo && !EndsTheLoadWhenBroken(); }
    std::size_t GetPayload() const { return start + 8; }
};

/// Past the header and the image list, as docs/file-format.md lays them out.
inline std::vector<Chunk> ListChunks(const std::string& file)
{
    std::size_t at = BinaryFile("").size() - sizeof(u16);
    const u16 numImages = ValueAt<u16>(file, at);
    at += sizeof(u16);
    for (u16 image = 0; image < numImages; ++image)
    {
        const u8 exponents = ValueAt<u8>(file, at + 2);
        const u32 bytesPerPixel = (ValueAt<u8>(file, at + 3) & 3u) + 1;
        at += 4;
        at += sizeof(u16) + ValueAt<u16>(file, at);
        at += sizeof(u16) + ValueAt<u16>(file, at);
        if ((exponents & 15) != 0 && (exponents >> 4) != 0 && bytesPerPixel > 1)
            at += (std::size_t{1} << (exponents & 15)) * (std::size_t{1} << (exponents >> 4)) * bytesPerPixel;
    }

    std::vector<Chunk> chunks;
    for (; at + 8 <= file.size(); at += ValueAt<u32>(file, at + 4))
        chunks.push_back({at, at + ValueAt<u32>(file, at + 4), ValueAt<u16>(file, at)});
    return chunks;
}

} // namespace ZVK
