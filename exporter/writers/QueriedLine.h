#pragma once

#include "output/ExportStream.h"
#include "support/Messages.h"

namespace ZVK
{

/// Writes the key and what a method of the function set answers. A failure is shown, and gives no line.
template <class FunctionSet, class Method>
bool WriteQueriedLine(ExportStream& out, std::string_view key, FunctionSet& functionSet, Method method)
{
    MStatus status;
    const auto value = (functionSet.*method)(&status);
    if (!Check(status))
        return false;
    if constexpr (std::is_arithmetic_v<decltype(value)>)
        return WriteLine(out, key, value);
    else
        return WriteLine(out, key, value.r, value.g, value.b, value.a);
}

} // namespace ZVK
