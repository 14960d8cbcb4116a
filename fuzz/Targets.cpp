/*
 * Feeds fuzz input to the model loader and to the option parser. Scene and side file input is
 * first written into the sandbox folder, because the model loads from a path; Exercise then loads
 * it, evaluates its animation, saves it twice and aborts if a save of a sound model can't be
 * loaded again. One Sandbox serves the whole process, so later inputs overwrite the same files.
 */
#include "Targets.h"

#include "scene/ExportOptions.h"

#include <ZVK/model/Model.h>
#include <ZVK/model/TypeRegistry.h>
#include <ZVK/nodes/animation/AnimationTake.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <vector>

namespace ZVK::Fuzz
{
namespace
{

/// A folder for the files of one process, and a logger that remembers the last error alone.
class Sandbox : public ZLogger
{
public:
    static Sandbox& Get()
    {
        static Sandbox sandbox;
        return sandbox;
    }

    ~Sandbox() override { std::filesystem::remove_all(m_folder); }

    std::string PathOf(const char* name) const { return (m_folder / name).string(); }

    std::string Write(const char* name, std::string_view contents) const
    {
        // The stream is a temporary, destroyed at the end of this statement, so the file is closed
        // before a caller opens it.
        std::ofstream(PathOf(name), std::ios::binary) << contents;
        return PathOf(name);
    }

    using ZLogger::Log;
    void Log(u32 level, const std::string& text) override
    {
        if (level == kLogError)
            lastError = text;
    }

    std::string lastError;

private:
    Sandbox()
    {
        // create_directory returns false for a folder that already exists, so the loop draws
        // another number until it has made a new one.
        do
            m_folder = std::filesystem::temp_directory_path() / ("zvk-" + std::to_string(std::random_device()()));
        while (!std::filesystem::create_directory(m_folder));
        RegisterTypes(this);
    }

    std::filesystem::path m_folder;
};

void Evaluate(const ZAnimationTake& take)
{
    // Start plus 1.5 can lie beyond the end of a short take, and the last two times are extreme,
    // so evaluation outside the keys is exercised too.
    const float times[] = {take.GetStartTime(), take.GetStartTime() + 1.5f, take.GetEndTime(), -1e30f, 1e9f};
    for (const auto& node : take.GetAnimNodes())
        for (const auto& attribute : node->GetAttributes())
            for (const auto& stream : attribute->GetStreams())
                for (const float time : times)
                    stream->Evaluate(time, std::vector<float>(stream->GetNumFloats()).data());
}

/// The text writer leaves such a node out, with a warning, and others may have needed it.
bool HasNodeThatTextOmits(const ZModel& model)
{
    return std::ranges::any_of(model.ListNodes(),
                               [](const ZBase* node) { return !node->GetId() || !*node->GetName(); });
}

void Exercise(const std::string& path)
{
    Sandbox& sandbox = Sandbox::Get();
    ZModel model;
    // A failed load doesn't end the run: what the model holds is still evaluated and saved, but
    // need not load again.
    const bool sound = model.Load(path) == kSuccess && !HasNodeThatTextOmits(model);
    for (const ZAnimationTake* take : model.ListNodes<ZAnimationTake>())
        Evaluate(*take);

    const std::string saved = sandbox.PathOf("saved.zvk");
    // The name serves the message alone. Clearing kSaveText after the first pass is what turns the
    // second save to binary.
    for (const char* form : {"text", "binary"})
    {
        // The save comes first in the chain, so it runs for unsound models too; only a sound one
        // is loaded back, into a fresh model.
        if (model.Save(saved) == kSuccess && sound && ZModel().Load(saved) != kSuccess)
        {
            std::fprintf(stderr, "The saved %s does not load: %s\n", form, sandbox.lastError.c_str());
            std::abort();
        }
        model.GetSaveFlags().Clear(kSaveText);
    }
}

} // namespace

void Scene(std::string_view file)
{
    Exercise(Sandbox::Get().Write("scene.zvk", file));
}

void SideFile(std::string_view file)
{
    // Has to be on disk before Exercise loads the scene beside it.
    Sandbox::Get().Write("textured.ztd", file);
    Exercise(Sandbox::Get().Write("textured.zvk", "|ZVK_004A#0000#00000000|\nINFO info { user u host h texture_file t "
                                                  "format_version ZVK_004A send_bug_reports_to a application a "
                                                  "original_file f date 1/1/2008 time 1.1:1 }\n"));
}

void Options(std::string_view text)
{
    ExportOptions options;
    if (options.ParseOptionString(text))
        options.ApplyOptions();
}

} // namespace ZVK::Fuzz
