// The chunk lines that the documents show, against an export of the sample scene as the documents make it.

#include "exporter/ExportFixture.h"

#include <host/Sample.h>

#include <sstream>

namespace ZVK
{
namespace
{

using Lines = std::vector<std::string>;

Lines SplitLines(const std::string& text)
{
    Lines lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

bool OpensAChunk(const std::string& line)
{
    return !line.empty() && line[0] >= 'A' && line[0] <= 'Z';
}

/// The section of the Lua document whose example adds a plug-in deformer to the scene, which the sample does not have.
constexpr std::string_view kOtherScene = "## Data procedures";

/// The chunks, and pieces of chunks, in the fenced blocks of a document that have no language and show chunk lines:
/// those that begin with an indented line, or with a line and a brace.
std::vector<Lines> ShownChunks(const std::string& document)
{
    std::vector<Lines> shown;
    const Lines lines = SplitLines(document);
    bool inOtherScene = false;
    for (std::size_t line = 0; line < lines.size(); ++line)
    {
        if (lines[line].starts_with("## "))
            inOtherScene = lines[line] == kOtherScene;
        if (!lines[line].starts_with("```"))
            continue;
        std::size_t end = line + 1;
        while (end < lines.size() && !lines[end].starts_with("```"))
            ++end;
        const bool showsChunks = lines[line] == "```" && !inOtherScene && end > line + 2 &&
                                 (lines[line + 1].starts_with('\t') || lines[line + 2] == "{");
        for (std::size_t at = line + 1; showsChunks && at < end; ++at)
        {
            if (at == line + 1 || OpensAChunk(lines[at]))
                shown.emplace_back(1, lines[at]);
            else
                shown.back().push_back(lines[at]);
        }
        line = end;
    }
    return shown;
}

/// Whether the lines stand in the file from that line on, where a line of "..." stands for any run of lines.
bool StandsAt(const Lines& shown, std::size_t from, const Lines& file, std::size_t at)
{
    if (from == shown.size())
        return true;
    if (shown[from].ends_with("...") && shown[from].find_first_not_of('\t') == shown[from].size() - 3)
    {
        for (std::size_t skipped = at; skipped <= file.size(); ++skipped)
            if (StandsAt(shown, from + 1, file, skipped))
                return true;
        return false;
    }
    return at < file.size() && file[at] == shown[from] && StandsAt(shown, from + 1, file, at + 1);
}

bool StandsIn(const Lines& shown, const Lines& file)
{
    for (std::size_t at = 0; at < file.size(); ++at)
        if (StandsAt(shown, 0, file, at))
            return true;
    return false;
}

class Documents : public ExportFixture
{
protected:
    Documents()
    {
        host::BuildSampleScene();
        exports.push_back(SplitLines(Export()));
        exports.push_back(SplitLines(Export("-luaext=" ZVK_SOURCE_FOLDER "/examples/studio.lua")));
    }

    std::vector<Lines> exports;
};

TEST_F(Documents, ShowTheChunkLinesThatTheSampleExports)
{
    for (const char* document : {"README.md", "docs/file-format.md", "docs/lua-node-types.md"})
    {
        const std::vector<Lines> shown = ShownChunks(ReadFile(ZVK_SOURCE_FOLDER "/" + std::string(document)));
        EXPECT_FALSE(shown.empty()) << document;
        for (const Lines& chunk : shown)
            EXPECT_TRUE(std::ranges::any_of(exports, [&chunk](const Lines& file) { return StandsIn(chunk, file); }))
                << document << " shows lines that no export has:\n"
                << testing::PrintToString(chunk);
    }
}

} // namespace
} // namespace ZVK
