// All that the module exports.

// Maya's own MFnPlugin.h would define MApiVersion and DllMain a second time.
#define MNoVersionString
#define MNoPluginEntry

#include "plugin/Boundary.h"
#include "plugin/Commands.h"
#include "plugin/MayaFileTranslator.h"
#include "scene/ExportOptions.h"
#include "session/Version.h"

#include <maya/MFnPlugin.h>
#include <maya/MObject.h>

#ifdef _WIN32
#include <windows.h>
#define ZVK_EXPORT __declspec(dllexport)
#else
// Keeps the symbol exported even when the module is built with hidden visibility by default.
#define ZVK_EXPORT __attribute__((visibility("default")))
#endif

namespace ZVK
{
namespace
{

constexpr char kVendor[] = "Veltrane";
constexpr char kTranslatorName[] = "ZVK Export";

// Hands the status back, so that a call can be wrapped in the return statement; a success prints
// nothing.
MStatus Reported(const MStatus& status, const std::string& what)
{
    if (!status)
        status.perror(what.c_str());
    return status;
}

/// Stops at the first failure; what was registered before it stays.
MStatus Register(MObject& object)
{
    MGlobal::displayInfo(GetBannerString("Maya Exporter").c_str());
    MFnPlugin plugin(object, kVendor, GetBuildVersionString().c_str(), "Any");
    for (const MelCommand& command : GetMelCommands())
    {
        // For vokOptionHack createSyntax is null, which registers the command without a syntax.
        if (const MStatus status = plugin.registerCommand(command.name, command.create, command.createSyntax); !status)
            return Reported(status, command.name);
    }
    // Maya 2008 takes these three as `char*`.
    static std::string pixmap = "none";
    // A std::string gives the writable char* that a literal would not, and static storage keeps
    // the buffers alive after this function returns.
    static std::string optionsScript = "MayaFileExportScript";
    static std::string defaultOptions = kDefaultOptionString;
    return Reported(plugin.registerFileTranslator(kTranslatorName, pixmap.data(),
                                                  Create<MPxFileTranslator, MayaFileTranslator>, optionsScript.data(),
                                                  defaultOptions.data(), false),
                    "ZVK::MayaFileTranslator::registerFileTranslator");
}

/// Stops at the first failure. The command that was registered first goes last.
MStatus Deregister(MObject& object)
{
    MFnPlugin plugin(object);
    // The translator was registered last and is removed first. If that fails, the commands stay
    // registered.
    if (const MStatus status = plugin.deregisterFileTranslator(kTranslatorName); !status)
        return Reported(status, "ZVK::MayaFileTranslator::deregisterFileTranslator");
    const std::span<const MelCommand> commands = GetMelCommands();
    // The remainder moves the first entry to the end: with six commands, i runs from 1 to 6 and
    // picks the entries 1, 2, 3, 4, 5 and then 6 % 6 = 0.
    for (std::size_t i = 1; i <= commands.size(); ++i)
    {
        const std::string name = commands[i % commands.size()].name;
        if (const MStatus status = plugin.deregisterCommand(name.c_str()); !status)
            return Reported(status, name + " - deregister");
    }
    return MS::kSuccess;
}

} // namespace
} // namespace ZVK

// C linkage keeps the names unmangled, because Maya looks the entry points up by name in the
// loaded module.
extern "C"
{
    ZVK_EXPORT char MApiVersion[] = "200800";

    ZVK_EXPORT MStatus initializePlugin(MObject plugin)
    {
        return ZVK::Guarded([&] { return ZVK::Register(plugin); });
    }

    ZVK_EXPORT MStatus uninitializePlugin(MObject plugin)
    {
        return ZVK::Guarded([&] { return ZVK::Deregister(plugin); });
    }

#ifdef _WIN32
    BOOL WINAPI DllMain(HINSTANCE /*module*/, DWORD /*reason*/, LPVOID /*reserved*/)
    {
        // FALSE at process attach would make Windows fail the load.
        return TRUE;
    }
#endif
}
