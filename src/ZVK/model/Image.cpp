/*
 * Stores texture images as a compact head followed by raw pixels. `RecordHead` packs both sides
 * into one byte as powers of two, and derives from its own fields how many pixel bytes follow, so
 * writer and reader agree on that number without storing it. The two helpers at the end convert
 * between sides and exponents.
 */
#include <ZVK/model/Image.h>

#include <ZVK/model/ChunkHeader.h>

namespace ZVK
{
namespace
{

/// An image as a file holds it, less the pixels.
struct RecordHead
{
    static constexpr u8 kFormatMask = 3;

    u16 id = 0;
    // A width of 256 and a height of 128 give 7 << 4 | 8, which is 0x78.
    u8 exponents = 0; ///< the height's in the high four bits, the width's in the low
    u8 format = 0;    ///< bytes per pixel, less one
    std::string path;
    std::string name;

    void Fields(ZFieldIO& io) { io.Values(id, exponents, format, path, name); }

    u32 GetWidth() const { return static_cast<u32>(IntPower(2, exponents & 15)); }
    u32 GetHeight() const { return static_cast<u32>(IntPower(2, exponents >> 4)); }
    u32 GetBytesPerPixel() const { return (format & kFormatMask) + 1u; }

    // A side of 1 or a single byte per pixel means that no pixels follow. The product needs 64
    // bits: 32768 * 32768 * 4 is 2^32.
    u64 GetNumPixelBytes() const
    {
        const bool hasPixels = GetWidth() > 1 && GetHeight() > 1 && GetBytesPerPixel() > 1;
        return hasPixels ? u64{GetWidth()} * GetHeight() * GetBytesPerPixel() : 0;
    }
};

bool DoPixels(ZFileIO& file, const ZArray<u8>& pixels, u32 count)
{
    return file.DoData(const_cast<u8*>(pixels.begin()), count) == count;
}

} // namespace

bool WriteImageRecord(ZFileIO& file, const ZImage& image)
{
    const auto exponent = [](u32 side) { return Log2OfPowerOfTwo(static_cast<u16>(side)); };
    // A side that is no power of two, such as 300, gets the exponent 0 and reads back as 1, so no
    // pixels follow. An image without sizes has 0 bytes per pixel, which wraps to the format 3,
    // but its sides of 1 still rule pixels out.
    const RecordHead head{static_cast<u16>(image.id),
                          static_cast<u8>(exponent(image.height) << 4 | exponent(image.width)),
                          static_cast<u8>((image.bytesPerPixel - 1) & RecordHead::kFormatMask), image.path, image.name};
    if (head.GetNumPixelBytes() > image.pixels.Size())
    {
        GetLogger()->Logf(kLogError, "Image \"%s\" has fewer pixels than its size says", image.name.c_str());
        return false;
    }
    return Transfer({file, kFormatVersion}, head) &&
           DoPixels(file, image.pixels, static_cast<u32>(head.GetNumPixelBytes()));
}

bool ReadImageRecord(ZFileIO& file, ZImage& image)
{
    RecordHead head;
    // The size is checked against the rest of the file before memory is taken for it.
    if (!Transfer({file, kFormatVersion}, head) || !CheckCount(head.GetNumPixelBytes(), 1, file.GetBytesLeft()))
        return false;
    image = {head.name, head.path, head.id, head.GetWidth(), head.GetHeight(), head.GetBytesPerPixel(), {}};
    image.pixels.Resize(static_cast<u32>(head.GetNumPixelBytes()));
    return DoPixels(file, image.pixels, image.pixels.Size());
}

u32 Log2OfPowerOfTwo(u16 side)
{
    // The side 1 gives 0 as well, being 2 to the power 0.
    return std::has_single_bit(side) ? static_cast<u32>(std::countr_zero(side)) : 0;
}

float IntPower(float base, i32 exponent)
{
    float power = 1;
    // Squares the base while halving the exponent. For 2 to the power 5, the rests 5, 2 and 1 meet
    // the bases 2, 4 and 16, and the odd ones give 2 * 16 = 32. A negative exponent runs the same
    // way, as its odd rests leave -1, and is inverted at the end.
    for (i32 rest = exponent; rest != 0; rest /= 2, base *= base)
        if (rest % 2 != 0)
            power *= base;
    return exponent < 0 ? 1 / power : power;
}

} // namespace ZVK
