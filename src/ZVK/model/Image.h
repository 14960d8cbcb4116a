#pragma once

#include <ZVK/support/Array.h>

#include <string>

namespace ZVK
{

class ZFileIO;

/// A texture's pixels, or without them a reference to its image file.
struct ZImage
{
    std::string name; ///< of the texture node
    std::string path;
    u32 id = 0; ///< of the texture node; files keep the low 16 bits
    u32 width = 0;
    u32 height = 0;
    u32 bytesPerPixel = 0;
    /// Files carry pixels only for sides that are powers of two from 2 up, at 2 to 4 bytes per pixel.
    ZArray<u8> pixels;
};

bool WriteImageRecord(ZFileIO& file, const ZImage& image);
bool ReadImageRecord(ZFileIO& file, ZImage& image);

/// 0 for a side that is no power of two.
u32 Log2OfPowerOfTwo(u16 side);
float IntPower(float base, i32 exponent);

} // namespace ZVK
