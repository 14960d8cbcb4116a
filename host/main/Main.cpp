// zvk-host: loads the plug-in into the stand-in, builds the sample scene, and exports it or runs a script on it.

#include <host/Messages.h>
#include <host/Plugin.h>
#include <host/Sample.h>
#include <maya/MGlobal.h>

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

namespace
{

constexpr char kPluginName[] = "ZVKExport";

struct Request
{
    std::string options;
    std::string script;
    std::string output = "sample.zvk";
};

void Show(host::Severity severity, const std::string& text)
{
    const char* lineEnd = text.ends_with('\n') ? "" : "\n";
    if (severity == host::Severity::Info)
        std::cout << text << lineEnd;
    else
        std::cerr << (severity == host::Severity::Error ? "Error: " : "Warning: ") << text << lineEnd;
}

void RunScript(const std::string& path)
{
    const std::ifstream file(path);
    if (!file)
        throw std::runtime_error("cannot read " + path);
    std::ostringstream script;
    script << file.rdbuf();
    // A failed "zvkExport -s" does not stop the script, so the errors that were shown count too.
    if (!MGlobal::executeCommand(script.str().c_str(), true) || !host::Errors().empty())
        throw std::runtime_error("the script " + path + " failed");
}

void Export(const host::Translator& translator, const Request& request)
{
    if (!translator.Export(request.output, request.options))
        throw std::runtime_error("the export to " + request.output + " failed");
    std::cout << "Exported " << request.output << '\n';
}

void Run(const Request& request)
{
    host::SetMessageListener(Show);
    host::BuildSampleScene();
    host::Plugin plugin(host::PluginBesideProgram(kPluginName));
    if (!plugin.Initialize())
        throw std::runtime_error("the plug-in failed to initialise");
    if (request.script.empty())
        Export(plugin.Registered().translators.at(0), request);
    else
        RunScript(request.script);
}

} // namespace

int main(int argc, char** argv)
{
    Request request;
    CLI::App app("Runs the ZVK plug-in on a sample scene, without Maya.", "zvk-host");
    auto* output = app.add_option("OUTPUT", request.output, "The file to export to")->capture_default_str();
    auto* options = app.add_option("--options", request.options,
                                   "Appended to the default options that the plug-in's translator registers");
    app.add_option("--mel", request.script, "A script to run in place of the export; any error shown fails the run")
        ->check(CLI::ExistingFile)
        ->excludes(output, options);
    CLI11_PARSE(app, argc, argv);

    try
    {
        Run(request);
        return EXIT_SUCCESS;
    }
    catch (const std::exception& error)
    {
        std::cerr << "zvk-host: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
