#pragma once

#include <string>

namespace ZVK
{

/// Writes the side file: one image for each collected file texture, in the order of their TEXTURE_2D chunks. Without
/// such textures there is no file. A failure leaves an earlier file as it was.
bool WriteTextureImageFile(const std::string& path);

} // namespace ZVK
