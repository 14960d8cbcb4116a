#pragma once

#include <string>

namespace ZVK
{

/// "4.1.4.0"
std::string GetBuildVersionString();

/// The version as the header line has it, always of eight characters: "0004.1.4".
std::string GetShortVersionString();

/// The title with the version, date and time of the build.
std::string GetBannerString(const std::string& title);

} // namespace ZVK
