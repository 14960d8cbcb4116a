/*
 * Builds the version texts from the ZVK_VERSION macro, among them the fixed-width one in the
 * file's header line.
 */
#include "session/Version.h"

namespace ZVK
{
namespace
{

constexpr std::string_view kVersion = ZVK_VERSION;
constexpr std::string_view kBuildNumber = "0";
constexpr std::size_t kShortVersionLength = 8;

} // namespace

std::string GetBuildVersionString()
{
    return std::string(kVersion).append(".").append(kBuildNumber);
}

std::string GetShortVersionString()
{
    // "1.2.3" becomes "0001.2.3"; a version longer than eight characters gives eight zeros, so the
    // width holds.
    const std::string_view shown = kVersion.size() <= kShortVersionLength ? kVersion : "";
    return std::string(kShortVersionLength - shown.size(), '0').append(shown);
}

std::string GetBannerString(const std::string& title)
{
    return "ZVK " + title + " - build " + GetBuildVersionString() + " - [" __DATE__ ":" __TIME__ "]";
}

} // namespace ZVK
