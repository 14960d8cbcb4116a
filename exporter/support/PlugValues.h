#pragma once

// What Maya must be able to tell about a node. A failure is shown.

#include "support/Messages.h"

#include <maya/MFnDependencyNode.h>
#include <maya/MPlug.h>

#include <optional>

namespace ZVK
{

inline std::optional<MPlug> RequirePlug(const MFnDependencyNode& node, const char* attribute)
{
    MStatus status;
    const MPlug plug = node.findPlug(attribute, &status);
    return Check(status) ? std::optional(plug) : std::nullopt;
}

template <class T>
bool ReadPlug(const MFnDependencyNode& node, const char* attribute, T& value)
{
    const std::optional<MPlug> plug = RequirePlug(node, attribute);
    return plug && Check(plug->getValue(value));
}

/// Stores what a getter of the function set answers.
template <class FunctionSet, class Getter, class Value>
bool Ask(FunctionSet& functionSet, Getter getter, Value& value)
{
    MStatus status;
    value = static_cast<Value>((functionSet.*getter)(&status));
    return Check(status);
}

} // namespace ZVK
