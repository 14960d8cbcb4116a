/*
 * Reads the user's option file as bytes, splits it at the MEL markers and hands the parts to Maya
 * and to the Lua of the node types. MEL runs while the text is still being split, so its effects
 * are in place before any Lua runs.
 */
#include "session/OptionFile.h"

#include "scene/CustomNodeTypes.h"
#include "scene/ExportOptions.h"
#include "scene/FrameRate.h"
#include "support/Messages.h"

#include <ZVK/support/System.h>

#include <maya/MGlobal.h>

#include <algorithm>
#include <utility>

namespace ZVK
{
namespace
{

constexpr char kDefaultFileName[] = "zvkOptions.lua";
constexpr std::string_view kMelStart = "[mel]";
constexpr std::string_view kMelEnd = "[/mel]";

/// A byte 0 or 0xFF ends the text.
std::string ReadText(std::FILE* file)
{
    std::string text;
    for (int byte = std::getc(file); byte != EOF && byte != 0 && byte != 0xFF; byte = std::getc(file))
        text += static_cast<char>(byte);
    return text;
}

/// Takes the text up to the marker, or all of it, and drops the marker. The character at which a match fails cannot
/// begin another, so that a Lua long string may begin with "[[mel]".
std::string_view TakeSection(std::string_view& text, std::string_view marker)
{
    for (std::size_t at = text.find(marker.front()); at != std::string_view::npos;)
    {
        const std::string_view rest = text.substr(at);
        // Counts how many characters of the marker match from here on.
        const auto matched = static_cast<std::size_t>(std::ranges::mismatch(rest, marker).in1 - rest.begin());
        if (matched == marker.size())
            return std::exchange(text, rest.substr(matched)).substr(0, at);
        // The search goes on behind the failing character. In "[[mel]" the match fails at the
        // second bracket, which is then skipped, so no marker is found there. A start beyond the
        // end finds nothing.
        at = text.find(marker.front(), at + matched + 1);
    }
    return std::exchange(text, {});
}

std::string DefaultOptionFile()
{
    MString folder;
    MGlobal::executeCommand("internalVar -upd", folder);
    // Maya's answer ends with a slash, so the name can follow directly.
    return ToString(folder) + kDefaultFileName;
}

} // namespace

bool LoadUserOptions(CustomNodeTypes& types)
{
    if (FramesPerSecond() == 0)
    {
        ShowError("Unable to export - using an un-supported framerate");
        return false;
    }
    const std::string& path = GetExportOptions().luaExt;
    return LoadOptionFile(path.empty() ? DefaultOptionFile() : path, types);
}

bool LoadOptionFile(const std::string& path, CustomNodeTypes& types)
{
    const ZFileHandle file(std::fopen(path.c_str(), "rb"));
    if (!file)
        return true;
    const std::string text = ReadText(file.get());

    std::string lua;
    // The text "a[mel]b[/mel]c" runs "b" as MEL and leaves "ac" as Lua. A section that is never
    // closed runs to the end of the file. The views point into text, which must outlive the loop.
    for (std::string_view rest = text; !rest.empty();)
    {
        lua += TakeSection(rest, kMelStart);
        if (const std::string_view mel = TakeSection(rest, kMelEnd); !mel.empty())
            RunMel(std::string(mel));
    }
    if (const auto error = types.RunLua(lua))
        ShowWarning("Error in option file " + path + ": " + *error);
    return true;
}

} // namespace ZVK
