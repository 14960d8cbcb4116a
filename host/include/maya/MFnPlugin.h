#pragma once

#include <maya/MObject.h>
#include <maya/MString.h>
#include <maya/MSyntax.h>

namespace host
{
struct Registrations;
}

/// Returns a new `MPxCommand` or `MPxFileTranslator`, which the host deletes.
using MCreatorFunction = void* (*)();
using MCreateSyntaxFunction = MSyntax (*)();

/// Registers what a plug-in offers. Registering a taken name fails, and so does deregistering an unknown one.
class MFnPlugin
{
public:
    explicit MFnPlugin(MObject& plugin, const char* vendor = "Unknown", const char* version = "Unknown",
                       const char* requiredApiVersion = "Any", MStatus* status = nullptr);

    MStatus registerCommand(const MString& name, MCreatorFunction creator,
                            MCreateSyntaxFunction createSyntax = nullptr);
    MStatus deregisterCommand(const MString& name);

    MStatus registerFileTranslator(const MString& name, char* pixmapName, MCreatorFunction creator,
                                   char* optionsScriptName = nullptr, char* defaultOptions = nullptr,
                                   bool requiresFullMel = false);
    MStatus deregisterFileTranslator(const MString& name);

private:
    host::Registrations* m_registrations = nullptr;
};
