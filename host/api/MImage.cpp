// All that reads, resizes or writes image files.

#include <host/Call.h>
#include <host/Shading.h>
#include <maya/MImage.h>

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_NO_SIMD
#define STBI_NO_THREAD_LOCALS
#include <stb/stb_image.h>

#define STB_IMAGE_RESIZE_IMPLEMENTATION
#define STB_IMAGE_RESIZE_STATIC
#include <stb/stb_image_resize.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>

#include <stdexcept>

using namespace host;

namespace
{

// Loading, resizing and writing share this count, so a pixel takes four bytes whatever the file
// holds.
constexpr int kChannels = 4;

std::size_t ByteCount(int width, int height)
{
    // The casts come before the products: 40000 by 40000 pixels need 6.4 billion bytes, which a
    // 32-bit int cannot hold.
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * kChannels;
}

} // namespace

void host::SavePicture(const Picture& picture, const std::string& path)
{
    // The flip is a global setting of stb, so it is set before the write. Pictures hold their
    // bottom row first, while a PNG starts at the top.
    stbi_flip_vertically_on_write(true);
    // stb reads as many bytes as the dimensions call for and cannot see the size of the vector, so
    // the sizes are compared first. The final 0 means rows without padding.
    if (picture.pixels.size() != ByteCount(picture.width, picture.height) ||
        !stbi_write_png(path.c_str(), picture.width, picture.height, kChannels, picture.pixels.data(), 0))
        throw std::runtime_error("cannot write the picture " + path);
}

MStatus MImage::readFromTextureNode(const MObject& texture)
{
    MStatus status;
    if (!Begin("MImage::readFromTextureNode", texture, &status, texture.hasFn(MFn::kFileTexture)))
        return status;

    const std::string path = (*NodeOf(texture))["fileTextureName"].String();
    int width = 0;
    int height = 0;
    int channelsInFile = 0;
    stbi_set_flip_vertically_on_load(true);
    // The deleter releases stb's buffer on both ways out. On failure the image keeps its former
    // pixels and size.
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load(path.c_str(), &width, &height, &channelsInFile, kChannels), stbi_image_free);
    if (!pixels)
        return MS::kFailure;
    m_pixels.assign(pixels.get(), pixels.get() + ByteCount(width, height));
    m_width = width;
    m_height = height;
    return status;
}

MStatus MImage::getSize(unsigned& width, unsigned& height) const
{
    MStatus status;
    if (Begin("MImage::getSize", MObject::kNullObj, &status, !m_pixels.empty()))
    {
        width = static_cast<unsigned>(m_width);
        height = static_cast<unsigned>(m_height);
    }
    return status;
}

MStatus MImage::resize(int width, int height, bool preserveAspectRatio)
{
    MStatus status;
    if (!Begin("MImage::resize", MObject::kNullObj, &status, !m_pixels.empty() && width > 0 && height > 0))
        return status;
    if (preserveAspectRatio)
        return MS::kNotImplemented;

    // Resizing goes into a second buffer, because the source is read meanwhile and must survive if
    // stb reports failure.
    std::vector<unsigned char> resized(ByteCount(width, height));
    if (!stbir_resize_uint8(m_pixels.data(), m_width, m_height, 0, resized.data(), width, height, 0, kChannels))
        return MS::kInsufficientMemory;
    m_pixels = std::move(resized);
    m_width = width;
    m_height = height;
    return status;
}
