#pragma once

#include <maya/MFnPlugin.h>
#include <maya/MPxFileTranslator.h>

#include <memory>
#include <string>
#include <vector>

namespace host
{

class SharedLibrary;

/// A file type, as its plug-in registered it.
struct Translator
{
    std::unique_ptr<MPxFileTranslator> Create() const;

    /// Exports the whole scene, or the selection, with the options appended to the default ones.
    MStatus Export(const std::string& path, const std::string& options, bool selectionOnly = false) const;

    std::string name;
    std::string optionsScript;
    std::string defaultOptions;
    MCreatorFunction creator = nullptr;
};

/// What a plug-in has told `MFnPlugin`, in the order of its calls.
struct Registrations
{
    std::string vendor;
    std::string version;
    std::vector<std::string> commands;
    std::vector<Translator> translators;
};

/// A plug-in module, loaded for as long as the object lives. It outlasts a reset of the scene.
class Plugin
{
public:
    /// Throws `std::runtime_error` when the file cannot be loaded, lacks an entry point or is for another API version.
    explicit Plugin(const std::string& path);
    Plugin(const Plugin&) = delete;
    Plugin& operator=(const Plugin&) = delete;
    /// Uninitialises the plug-in, and withdraws whatever that leaves registered.
    ~Plugin();

    MStatus Initialize();
    MStatus Uninitialize();

    const Registrations& Registered() const { return m_registrations; }

private:
    using EntryPoint = MStatus (*)(MObject);

    std::unique_ptr<SharedLibrary> m_library;
    EntryPoint m_initialize = nullptr;
    EntryPoint m_uninitialize = nullptr;
    bool m_isInitialized = false;
    Registrations m_registrations;
};

/// The path of the plug-in of that name in the folder of the running program: ".mll" on Windows, ".so" elsewhere.
std::string PluginBesideProgram(const std::string& name);

} // namespace host
