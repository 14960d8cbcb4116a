#include "session/OutputFiles.h"

namespace ZVK
{
namespace
{

constexpr char kSideExtension[] = ".ztd";

} // namespace

std::string SidePath(const std::string& path)
{
    const std::size_t mark = path.find_last_of("./\\");
    const bool replacesExtension = mark != std::string::npos && path[mark] == '.' && !path.ends_with(kSideExtension);
    return (replacesExtension ? path.substr(0, mark) : path) + kSideExtension;
}

} // namespace ZVK
