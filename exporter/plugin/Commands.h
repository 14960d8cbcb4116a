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

} // namespace ZVK
