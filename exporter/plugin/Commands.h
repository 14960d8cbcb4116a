#pragma once

// The MEL commands, and the session that lives from zvkInit to zvkTerminate.

#include <span>

class MSyntax;

namespace ZVK
{

/// What `MFnPlugin` needs to know of a command.
struct MelCommand
{
    const char* name = "";
    void* (*create)() = nullptr;
    MSyntax (*createSyntax)() = nullptr;
};

/// In the order of their registration.
std::span<const MelCommand> GetMelCommands();

bool IsMelSessionOpen();

/// Marks, for as long as it lives, an export or the opening of a session. The scripts that run meanwhile (the option
/// file's MEL, data procedures) may not open, use or end the MEL session, which the export may be using.
class ExportInProgress
{
public:
    ExportInProgress();
    ExportInProgress(const ExportInProgress&) = delete;
    ExportInProgress& operator=(const ExportInProgress&) = delete;
    ~ExportInProgress();
};

} // namespace ZVK
