#pragma once

#include "support/Messages.h"

#include <maya/MFnDependencyNode.h>
#include <maya/MPlug.h>

namespace ZVK
{

/// Reads an attribute that the node must have. A failure is shown.
template <class T>
bool ReadPlug(const MFnDependencyNode& node, const char* attribute, T& value)
{
    MStatus status;
    const MPlug plug = node.findPlug(attribute, &status);
    return Check(status) && Check(plug.getValue(value));
}

} // namespace ZVK
