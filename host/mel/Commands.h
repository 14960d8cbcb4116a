#pragma once

#include "mel/Interpreter.h"

#include <maya/MArgList.h>
#include <maya/MStringArray.h>

namespace host::mel
{

/// The application's own commands, and those that plug-ins have registered.
CommandTable& Commands();

/// An array gives one argument per element.
MArgList ToArgList(const Arguments& arguments);
Value ToValue(const MStringArray& strings);

} // namespace host::mel
