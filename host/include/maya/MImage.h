#pragma once

#include <maya/MObject.h>
#include <maya/MStatus.h>

#include <vector>

/// A picture of four bytes a pixel (red, green, blue, alpha), its bottom row first.
class MImage
{
public:
    /// Reads the image file that a file texture names.
    MStatus readFromTextureNode(const MObject& texture);
    MStatus getSize(unsigned& width, unsigned& height) const;
    /// Keeping the aspect ratio is not supported.
    MStatus resize(int width, int height, bool preserveAspectRatio = true);
    unsigned char* pixels() { return m_pixels.data(); }

private:
    std::vector<unsigned char> m_pixels;
    int m_width = 0;
    int m_height = 0;
};
