#pragma once

// The user's option file: Lua that declares node types, with MEL between "[mel]" and "[/mel]".

#include <string>

namespace ZVK
{

class CustomNodeTypes;

/// Loads the file of "-luaext", or else zvkOptions.lua in Maya's preferences folder. False, with an error shown and
/// nothing loaded, when the scene's time unit has no frame rate.
bool LoadUserOptions(CustomNodeTypes& types);

/// Runs the MEL sections in order, and then all the rest as one Lua chunk, whose error is shown as a warning. A file
/// that cannot be opened is no failure: always true.
bool LoadOptionFile(const std::string& path, CustomNodeTypes& types);

} // namespace ZVK
