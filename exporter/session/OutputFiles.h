#pragma once

#include <string>

namespace ZVK
{

/// Where the texture images go: the output path with "ztd" as the file's extension, and never the output path itself.
std::string SidePath(const std::string& path);

/// Replaces a text file by its binary form. A failure is shown, and leaves the text file as it is.
bool ConvertToBinary(const std::string& path);

} // namespace ZVK
