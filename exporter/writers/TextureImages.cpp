#include "writers/TextureImages.h"

#include "scene/ExportContext.h"
#include "support/Graph.h"
#include "support/PlugValues.h"

#include <ZVK/io/FileIO.h>
#include <ZVK/model/Image.h>

#include <maya/MImage.h>

#include <algorithm>
#include <bit>

namespace ZVK
{
namespace
{

constexpr unsigned kMinSide = 2;
constexpr unsigned kMaxSide = 4096;
constexpr u32 kRgbBytes = 3;
constexpr u32 kRgbaBytes = 4;
constexpr u8 kOpaque = 255;

/// The nearest side downwards that a record can have.
unsigned FloorPowerOfTwo(unsigned side)
{
    return std::clamp(std::bit_floor(side), kMinSide, kMaxSide);
}

bool IsPowerOfTwo(unsigned side)
{
    return side == FloorPowerOfTwo(side);
}

/// Gives the image sides that a record can have, and tells them.
bool FitImage(MImage& image, unsigned& width, unsigned& height)
{
    if (!Check(image.getSize(width, height)))
        return false;
    if (IsPowerOfTwo(width) && IsPowerOfTwo(height))
        return true;
    width = FloorPowerOfTwo(width);
    height = FloorPowerOfTwo(height);
    std::fprintf(stderr, "Warning image not power of 2. Resizing to (%u,%u)\n", width, height);
    return Check(image.resize(static_cast<int>(width), static_cast<int>(height), false));
}

bool IsOpaque(const u8* rgba, u32 numPixels)
{
    for (u32 pixel = 0; pixel < numPixels; ++pixel)
    {
        if (rgba[pixel * kRgbaBytes + kRgbBytes] != kOpaque)
            return false;
    }
    return true;
}

/// Leaves the record as it is when Maya cannot give the image. An opaque image loses its alpha.
void ReadPixels(const MObject& texture, ZImage& record)
{
    MImage image;
    unsigned width = 0;
    unsigned height = 0;
    if (!image.readFromTextureNode(texture) || !FitImage(image, width, height))
        return;

    const u8* const rgba = image.pixels();
    const u32 numPixels = width * height;
    record.width = width;
    record.height = height;
    record.bytesPerPixel = IsOpaque(rgba, numPixels) ? kRgbBytes : kRgbaBytes;
    record.pixels.Resize(numPixels * record.bytesPerPixel);
    u8* next = record.pixels.begin();
    for (u32 pixel = 0; pixel < numPixels; ++pixel)
        next = std::copy_n(rgba + pixel * kRgbaBytes, record.bytesPerPixel, next);
}

bool WriteTextureImage(ZFileIO& file, const MObject& texture)
{
    MStatus status;
    const MFnDependencyNode textureFn(texture, &status);
    MString path;
    if (!Check(status) || !ReadPlug(textureFn, "ftn", path))
        return false;

    // A single pixel of one byte is how a record says that it only names the image file.
    ZImage record{NodeName(texture), ToString(path), IdForNode(texture), 1, 1, 1, {}};
    ReadPixels(texture, record);
    return WriteImageRecord(file, record);
}

} // namespace

bool WriteTextureImageFile(const std::string& path)
{
    std::vector<MObject> textures = GetExportContext()->CollectFileTextures();
    if (textures.empty())
        return true;
    std::erase_if(textures, [](const MObject& node) { return node.hasFn(MFn::kLayeredTexture); });

    ZReplacementFile replacement(path);
    if (!replacement.Get())
        return false;
    ZFileIO file(replacement.Get(), false);
    auto count = static_cast<u16>(textures.size());
    return file.DoData(&count, 1) != 0 &&
           std::ranges::all_of(textures, [&](const MObject& texture) { return WriteTextureImage(file, texture); }) &&
           replacement.Commit();
}

} // namespace ZVK
