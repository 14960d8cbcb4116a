#include "session/OutputFiles.h"

#include "support/Messages.h"

#include <ZVK/ZVK.h>

namespace ZVK
{
namespace
{

constexpr char kSideExtension[] = ".ztd";

/// The library's node types, for as long as it lives.
class RegisteredTypes
{
public:
    RegisteredTypes() { RegisterTypes(nullptr); }
    RegisteredTypes(const RegisteredTypes&) = delete;
    RegisteredTypes& operator=(const RegisteredTypes&) = delete;
    ~RegisteredTypes() { UnregisterTypes(); }
};

bool ShowConversionFailure(const std::string& path, const char* reason)
{
    ShowError("Could not convert " + path + " to the binary form: " + reason + ". The text file is kept.");
    return false;
}

} // namespace

std::string SidePath(const std::string& path)
{
    const std::size_t mark = path.find_last_of("./\\");
    const bool hasExtension = mark != std::string::npos && path[mark] == '.';
    // An output that is itself named like a side file keeps its name whole, so that the two stay apart; Windows does
    // not tell "A.ZTD" from "a.ztd".
    const bool replacesExtension = hasExtension && Lowered(std::string_view(path).substr(mark)) != kSideExtension;
    return (replacesExtension ? path.substr(0, mark) : path) + kSideExtension;
}

bool ConvertToBinary(const std::string& path)
{
    const RegisteredTypes types;
    ZModel model;
    if (model.Load(path, true) != LoadResult::kSuccess)
        return ShowConversionFailure(path, "it cannot be read back");
    model.GetSaveFlags().Clear(kSaveText);
    if (model.Save(path) != LoadResult::kSuccess)
        return ShowConversionFailure(path, "it cannot be saved");
    return true;
}

} // namespace ZVK
