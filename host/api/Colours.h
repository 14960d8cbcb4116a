#pragma once

#include <host/Call.h>
#include <maya/MColor.h>
#include <maya/MFloatVector.h>

namespace host
{

inline MColor OpaqueColour(const MFloatVector& rgb)
{
    return {rgb.x, rgb.y, rgb.z};
}

/// A method that returns an attribute of three numbers as a colour.
inline MColor QueryColour(const char* call, const MFnBase& functionSet, MStatus* status, std::string_view name)
{
    return OpaqueColour(QueryAttribute<MVector>(call, functionSet, status, name));
}

} // namespace host
