#include "exporter/ExportFixture.h"

#include "support/Messages.h"

#include <ZVK/ZVK.h>

#include <maya/MGlobal.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace ZVK
{
namespace
{

std::string MakeTemporaryFolder()
{
    std::random_device random;
    for (;;)
    {
        const auto folder = std::filesystem::temp_directory_path() / ("zvk-test-" + std::to_string(random()));
        // False means that the folder exists already, so another number is drawn; a real error
        // throws and ends the loop.
        if (std::filesystem::create_directory(folder))
            return folder.generic_string() + '/';
    }
}

std::string Shown()
{
    return "errors shown: " + testing::PrintToString(host::Errors());
}

} // namespace

/// The library with its types registered, a model, and what was logged.
struct ExportFixture::Library : ZLogger
{
    Library() { RegisterTypes(this); }
    ~Library() override { UnregisterTypes(); }

    void Log(u32 level, const std::string& text) override
    {
        // Other levels are dropped, so a test can expect an empty list after a clean load.
        if (level == kLogWarning || level == kLogError)
            problems.push_back(text);
    }

    std::vector<std::string> problems;
    ZModel model;
};

ExportFixture::ExportFixture()
    : m_folder(MakeTemporaryFolder()), m_output(PathOf("scene.zvk")), m_plugin(host::PluginBesideProgram("ZVKExport"))
{
    host::ResetScene();
    host::CurrentScene().settings.preferencesFolder = m_folder;
    EXPECT_TRUE(m_plugin.Initialize()) << Shown();
}

ExportFixture::~ExportFixture()
{
    // The plug-in member is destroyed after this body, so a call that a test left failing must
    // work again by then.
    host::StopFailing();
    // The overload with an error code does not throw on failure; an exception leaving a destructor
    // would end the test program.
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
}

std::string ExportFixture::WriteFile(const std::string& name, const std::string& contents) const
{
    std::string path = PathOf(name);
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // The temporary stream closes at the end of the statement, so the contents are on disk before
    // the path is returned.
    std::ofstream(path, std::ios::binary) << contents;
    return path;
}

std::string ExportFixture::ReadFile(const std::string& path)
{
    std::ostringstream contents;
    contents << std::ifstream(path, std::ios::binary).rdbuf();
    return contents.str();
}

bool ExportFixture::TryExport(const std::string& options, bool selectionOnly) const
{
    return m_plugin.Registered().translators.at(0).Export(m_output, options, selectionOnly);
}

std::string ExportFixture::Export(const std::string& options) const
{
    EXPECT_TRUE(TryExport(options)) << options << ' ' << Shown();
    return Text();
}

std::string ExportFixture::ExportSelection(const std::string& options) const
{
    EXPECT_TRUE(TryExport(options, true)) << options << ' ' << Shown();
    return Text();
}

bool ExportFixture::TryMel(const std::string& script)
{
    return MGlobal::executeCommand(script.c_str(), true);
}

std::string ExportFixture::Mel(const std::string& script)
{
    MString result;
    EXPECT_TRUE(MGlobal::executeCommand(script.c_str(), result, true)) << script << ' ' << Shown();
    return ToString(result);
}

bool ExportFixture::SaveFromMel() const
{
    return Mel("zvkExport -s " + QuoteForMel(m_output)) == "1";
}

std::string ExportFixture::Text() const
{
    std::ostringstream text;
    text << std::ifstream(m_output).rdbuf();
    return text.str();
}

std::vector<std::string> ExportFixture::Heads() const
{
    std::vector<std::string> heads;
    std::istringstream lines(Text());
    for (std::string previous, line; std::getline(lines, line); previous = line)
    {
        // Just a brace alone and unindented counts, so braces inside a chunk's indented lines add
        // no head.
        if (line == "{")
            heads.push_back(previous);
    }
    return heads;
}

std::string ExportFixture::Chunk(const std::string& keyword, const std::string& name) const
{
    constexpr std::string_view kClosing = "\n}\n";
    const std::string text = Text();
    // The leading line feed ties the keyword to the start of a line, and the brace keeps "LOCATOR
    // a" from matching "LOCATOR ab".
    const std::size_t before = text.find('\n' + keyword + (name.empty() ? "" : ' ' + name) + "\n{\n");
    if (before == std::string::npos)
        return {};
    const std::size_t closing = text.find(kClosing, before);
    // Skips the line feed at `before` and keeps the closing line: with `before` 3 and `closing`
    // 15, 14 characters are taken from 4 on. An unclosed chunk runs to the end of the file.
    return text.substr(before + 1, closing == std::string::npos ? closing : closing + kClosing.size() - before - 1);
}

std::string ExportFixture::Field(const std::string& chunk, const std::string& key)
{
    // The tab and the blank keep "id" from matching within "grid" or "ids".
    const std::string opening = '\t' + key + ' ';
    const std::size_t found = chunk.find(opening);
    if (found == std::string::npos)
    {
        ADD_FAILURE() << "no " << key << " in:\n" << chunk;
        return {};
    }
    const std::size_t start = found + opening.size();
    return chunk.substr(start, chunk.find('\n', start) - start);
}

ZModel& ExportFixture::Load()
{
    // The old library must go first: assigning over it would register the new types and then
    // unregister them with the old object.
    m_library.reset();
    m_library = std::make_unique<Library>();
    EXPECT_EQ(m_library->model.Load(m_output, true), LoadResult::kSuccess) << testing::PrintToString(Log());
    return m_library->model;
}

const std::vector<std::string>& ExportFixture::Log() const
{
    return m_library->problems;
}

ZModel& ExportFixture::ExportAndLoad(const std::string& options)
{
    Export(options);
    ZModel& model = Load();
    EXPECT_THAT(Log(), testing::Each(testing::StartsWith("File is from an older zvk version"))) << options;
    EXPECT_THAT(host::Errors(), testing::IsEmpty()) << options;
    return model;
}

std::string ExportFixture::ExpectRefusal(const std::string& call, const host::FailureScope& scope,
                                         const std::string& options) const
{
    SCOPED_TRACE(call + ' ' + options);
    host::ClearMessages();
    host::FailCall(call, scope);
    EXPECT_FALSE(TryExport(options));
    host::StopFailing();
    EXPECT_THAT(host::Errors(), testing::Not(testing::IsEmpty()));
    // `back` on an empty list is undefined, and the expectation above does not stop the function.
    return host::Errors().empty() ? "" : host::Errors().back();
}

} // namespace ZVK
