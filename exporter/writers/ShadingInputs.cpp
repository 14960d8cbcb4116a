/*
 * Answers what feeds a shading node and what its compound children hold. Each function runs its
 * Maya calls through `Check` and turns a failure into `std::nullopt`, so a caller can tell a
 * failure from an input that has nothing connected. The overloads taking an attribute name find
 * the plug first and then do the same work.
 */
#include "writers/ShadingInputs.h"

#include "support/Graph.h"
#include "support/PlugValues.h"

#include <maya/MFnNumericData.h>

#include <algorithm>

namespace ZVK
{
namespace
{

template <class T>
MStatus GetValue(const MPlug& plug, T& value)
{
    return plug.getValue(value);
}

// Being no template, this wins overload resolution for an MFloatVector, so `ReadChild` needs no
// branch for colours.
MStatus GetValue(const MPlug& plug, MFloatVector& colour)
{
    MObject data;
    MFnNumericData numbers;
    MStatus status = plug.getValue(data);
    if (status)
        status = numbers.setObject(data);
    return status ? numbers.getData(colour.x, colour.y, colour.z) : status;
}

} // namespace

std::optional<MObject> FindInput(const MPlug& plug, NodeKinds kinds)
{
    MStatus status;
    const std::vector<MObject> sources = ConnectedNodes(plug, Side::kSource, &status);
    if (!Check(status))
        return std::nullopt;
    for (const MObject& source : sources)
    {
        // `apiType` is compared exactly, so a node of a derived type does not match.
        if (std::empty(kinds) || std::ranges::count(kinds, source.apiType()) != 0)
            return source;
    }
    return MObject();
}

std::optional<MObject> FindInput(const MFnDependencyNode& node, const char* attribute, NodeKinds kinds)
{
    const std::optional<MPlug> plug = RequirePlug(node, attribute);
    return plug ? FindInput(*plug, kinds) : std::nullopt;
}

std::optional<std::vector<MPlug>> FindLayers(const MFnDependencyNode& node)
{
    const std::optional<MPlug> array = RequirePlug(node, "cs");
    if (!array)
        return std::nullopt;
    MStatus status;
    std::vector<MPlug> layers = Elements(*array, &status);
    return Check(status) ? std::optional(std::move(layers)) : std::nullopt;
}

template <class T>
std::optional<T> ReadChild(const MPlug& compound, unsigned index)
{
    MStatus status;
    const MPlug child = compound.child(index, &status);
    T value{};
    return Check(status) && Check(GetValue(child, value)) ? std::optional(value) : std::nullopt;
}

// The header declares these `extern`, so another T needs a line both here and there, or it will
// not link.
template std::optional<int> ReadChild(const MPlug&, unsigned);
template std::optional<float> ReadChild(const MPlug&, unsigned);
template std::optional<MFloatVector> ReadChild(const MPlug&, unsigned);

} // namespace ZVK
