#pragma once

#include <host/Builder.h>
#include <host/Failure.h>
#include <host/Plugin.h>

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

namespace ZVK
{

class ZModel;

/// A fresh scene, the real module loaded into the stand-in, and a temporary folder that is also Maya's preferences
/// folder. Build the scene with <host/Builder.h>, and read what was shown with `host::Errors` and `host::Warnings`:
///
///     host::AddShape("locator", "mark");
///     Export("-anim=0");
///     EXPECT_EQ(Chunk("LOCATOR", "markShape"), "LOCATOR markShape\n{\n\tid 2\n}\n");
///     EXPECT_NE(Load().FindNode("markShape"), nullptr);
///
/// The module has its own copy of the exporter's process-wide state, apart from the one linked into the tests.
class ExportFixture : public testing::Test
{
protected:
    ExportFixture();
    ~ExportFixture() override;

    /// In the temporary folder.
    std::string PathOf(const std::string& name) const { return m_folder + name; }
    /// Returns the path.
    std::string WriteFile(const std::string& name, const std::string& contents) const;
    void WriteOptionFile(const std::string& contents) const { WriteFile("zvkOptions.lua", contents); }
    /// The bytes; none for a missing file.
    static std::string ReadFile(const std::string& path);

    // These export to `m_output` through the translator. The options are appended to the registered default ones.
    bool TryExport(const std::string& options = "", bool selectionOnly = false) const;
    /// Expects success, and returns `Text`.
    std::string Export(const std::string& options = "") const;
    std::string ExportSelection(const std::string& options = "") const;

    /// Runs MEL, and shows why it failed if it does.
    static bool TryMel(const std::string& script);
    /// Expects success, and returns the value of the last statement.
    static std::string Mel(const std::string& script);
    /// Runs "zvkExport -s" to `m_output`, and returns its answer.
    bool SaveFromMel() const;

    // These read `m_output`.
    /// With plain line feeds on every system.
    std::string Text() const;
    /// The first line of each top-level chunk, in order: "INFO info", "NEW_NODE", "LOCATOR markShape".
    std::vector<std::string> Heads() const;
    /// The first chunk with that head, up to its closing line; empty when there is none.
    std::string Chunk(const std::string& keyword, const std::string& name = "") const;
    /// What follows the key and its blank on the chunk's first line that has it; expects that there is one.
    static std::string Field(const std::string& chunk, const std::string& key);
    /// The file, in either form, as the library reads it. Expects success. The model lives until the next call.
    ZModel& Load();
    /// The warnings and errors that the library logged during the last `Load`.
    const std::vector<std::string>& Log() const;

    /// Expects success with no error shown, and no complaint from the library but about the file's version.
    ZModel& ExportAndLoad(const std::string& options = "");
    /// Expects that the export fails and shows an error while the call is made to fail. Returns the last error.
    std::string ExpectRefusal(const std::string& call, const host::FailureScope& scope = {},
                              const std::string& options = "") const;

    std::string m_folder; ///< with its closing separator
    std::string m_output; ///< "scene.zvk" in the folder, unless the test changes it
    host::Plugin m_plugin;

private:
    struct Library;
    std::unique_ptr<Library> m_library;
};

} // namespace ZVK
