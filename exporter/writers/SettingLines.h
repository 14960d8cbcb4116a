#pragma once

// Lines that a chunk must have, since no reader takes one that lacks a line. A writer that answers false has shown
// why, unless the stream has failed: that is reported when it is closed.

#include "output/LineWriters.h"
#include "support/PlugValues.h"

#include <maya/MColor.h>
#include <maya/MVector.h>

#include <type_traits>

namespace ZVK
{

/// Shows an error that names the node. Always false.
bool Refuse(const MObject& node, const char* reason);

/// Passes on whether lines from the node's attributes were written, and refuses the node if not.
bool RequireLines(const ExportStream& out, const MObject& node, bool written);

bool WriteSettings(ExportStream& out, const MObject& node, std::span<const PlugLine> lines);

/// Writes what a getter of the function set answers: a switch, a vector, a colour with its alpha, or a number, which
/// is multiplied by the factor.
template <class FunctionSet, class Getter>
bool WriteQueriedLine(ExportStream& out, std::string_view key, FunctionSet& functionSet, Getter getter,
                      double factor = 1)
{
    using Value = std::invoke_result_t<Getter, FunctionSet&, MStatus*>;
    Value value{};
    if (!Ask(functionSet, getter, value))
        return false;
    if constexpr (std::same_as<Value, bool>)
        return WriteLine(out, key, value);
    else if constexpr (std::same_as<Value, MVector>)
        return WriteDouble3Line(out, key, value);
    else if constexpr (std::same_as<Value, MColor>)
        return WriteLine(out, key, value.r, value.g, value.b, value.a);
    else
        return WriteFloatLine(out, key, static_cast<float>(value * factor));
}

} // namespace ZVK
