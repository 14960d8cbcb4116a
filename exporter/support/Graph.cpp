/*
 * Answers questions about Maya's nodes, plugs and paths, and hands the answers back as plain
 * vectors, plugs and strings. Names go through `ScopedPathNames::Find`, which asks `PathOf`, which
 * in turn prefers a live `ScopedInstancePath` to the node's first path. Those two scopes are
 * process-wide state, so the same call can answer differently while one of them lives. The
 * connection queries build on each other: plugs first, then the nodes that own them, then the
 * first node of a kind.
 */
#include "support/Graph.h"

#include "support/Messages.h"

#include <ZVK/support/Number.h>

#include <maya/MDagPath.h>
#include <maya/MFnDagNode.h>
#include <maya/MFnDependencyNode.h>
#include <maya/MItDependencyNodes.h>
#include <maya/MObjectArray.h>
#include <maya/MObjectHandle.h>
#include <maya/MPlugArray.h>

#include <algorithm>

namespace ZVK
{

namespace
{

// Lets a caller that does not care about failures pass null.
void Store(const MStatus& result, MStatus* status)
{
    if (status)
        *status = result;
}

// The count and the accessor are pointers to members of `MPlug`, so one loop serves both the
// existing and the connected elements. It stops at the first refusal and returns what it had read
// by then, with the failure in the status.
template <class Count, class ElementAt>
std::vector<MPlug> ListElements(const MPlug& array, Count count, ElementAt elementAt, MStatus* status)
{
    std::vector<MPlug> elements;
    MStatus result;
    const unsigned size = (array.*count)(&result);
    for (unsigned i = 0; result && i < size; ++i)
    {
        const MPlug element = (array.*elementAt)(i, &result);
        if (result)
            elements.push_back(element);
    }
    Store(result, status);
    return elements;
}

} // namespace

std::size_t NodeHash::operator()(const MObject& node) const
{
    // Different nodes may share a hash code; the containers then tell them apart by comparing the
    // objects themselves.
    return MObjectHandle(node).hashCode();
}

bool HasAnyFn(const MObject& node, std::initializer_list<MFn::Type> kinds)
{
    return std::any_of(kinds.begin(), kinds.end(), [&](MFn::Type kind) { return node.hasFn(kind); });
}

std::string NodeName(const MObject& node)
{
    return ToString(MFnDependencyNode(node).name());
}

std::string FullPathName(const MObject& node)
{
    return ScopedPathNames::Find(node, &ScopedPathNames::Names::full, &MDagPath::fullPathName);
}

std::string PartialPathName(const MObject& node)
{
    return ScopedPathNames::Find(node, &ScopedPathNames::Names::partial, &MDagPath::partialPathName);
}

void ScopedPathNames::ForgetCurrent()
{
    if (ScopedPathNames* names = Current<ScopedPathNames>::Get())
        names->m_names.clear();
}

std::string ScopedPathNames::Find(const MObject& node, std::optional<std::string> Names::*kept, PathName name)
{
    const auto nameOfPath = [&] {
        const MDagPath path = PathOf(node);
        return path.isValid() ? ToString((path.*name)(nullptr)) : std::string();
    };
    ScopedPathNames* names = Current<ScopedPathNames>::Get();
    // The map is keyed by the node alone. An instance's name kept there would later be given out
    // for the node's first path, so a live instance path goes round the map.
    if (!names || !node.hasFn(MFn::kDagNode) || InstancePathOf(node))
        return nameOfPath();
    // Asking for one name creates the entry with the other still unset, so each is worked out only
    // when it is first wanted.
    std::optional<std::string>& known = names->m_names[node].*kept;
    if (!known)
    {
        std::string found = nameOfPath();
        if (found.empty())
            return found;
        known = std::move(found);
    }
    return *known;
}

const MDagPath* InstancePathOf(const MObject& node)
{
    const ScopedInstancePath* instance = Current<ScopedInstancePath>::Get();
    // Only the newest scope counts, and only for the very node its path ends at, not for nodes
    // below it. The pointer is into that scope and must not outlive it.
    return instance && instance->GetPath().node() == node ? &instance->GetPath() : nullptr;
}

MDagPath PathOf(const MObject& node)
{
    if (const MDagPath* instance = InstancePathOf(node))
        return *instance;
    MDagPath path;
    // A node outside the DAG leaves the path as constructed, which is invalid.
    if (node.hasFn(MFn::kDagNode))
        MFnDagNode(node).getPath(path);
    return path;
}

std::vector<MDagPath> InstancePaths(const MObject& node)
{
    std::vector<MDagPath> paths;
    for (const MObject& parent : Parents(node))
    {
        MDagPath path;
        // A node under |a and |b gives |a|n and |b|n. A parent that is itself instanced adds only
        // its own first path, and one whose path fails is left out, so the list can be shorter
        // than that of `Parents`.
        if (MFnDagNode(parent).getPath(path) && path.push(node))
            paths.push_back(path);
    }
    return paths;
}

std::vector<MObject> SceneNodes(MFn::Type kind, MStatus* status)
{
    std::vector<MObject> nodes;
    MStatus result;
    for (MItDependencyNodes it(kind, &result); result && !it.isDone(); it.next())
        nodes.push_back(it.item());
    Store(result, status);
    return nodes;
}

std::vector<MObject> Parents(const MObject& node)
{
    const MFnDagNode dagNode(node);
    std::vector<MObject> parents(dagNode.parentCount());
    for (unsigned i = 0; i < parents.size(); ++i)
        parents[i] = dagNode.parent(i);
    return parents;
}

std::vector<MObject> ToVector(const MObjectArray& nodes)
{
    std::vector<MObject> list(nodes.length());
    for (unsigned i = 0; i < list.size(); ++i)
        list[i] = nodes[i];
    return list;
}

MPlug FindPlug(const MObject& node, const char* attribute)
{
    return FindPlug(MFnDependencyNode(node), attribute);
}

MPlug FindPlug(const MFnDependencyNode& node, const char* attribute)
{
    MStatus status;
    const MPlug plug = node.findPlug(attribute, &status);
    return status ? plug : MPlug();
}

std::vector<MPlug> Elements(const MPlug& array, MStatus* status)
{
    // Elements at logical indices 0 and 5 have the physical indices 0 and 1, so this gives two
    // plugs and no blanks for the gap.
    return ListElements(array, &MPlug::numElements, &MPlug::elementByPhysicalIndex, status);
}

std::vector<MPlug> ConnectedElements(const MPlug& array, MStatus* status)
{
    return ListElements(array, &MPlug::numConnectedElements, &MPlug::connectionByPhysicalIndex, status);
}

MPlug FindTargetChild(const MPlug& target, const char* shortName, MStatus* status)
{
    // A child's partial name includes its element. For logical index 2 and "tw" the name sought is
    // "tg[2].tw"; the physical index would miss it wherever the array has gaps.
    const std::string name = "tg[" + NumberToString(target.logicalIndex()) + "]." + shortName;
    MPlug found;
    MStatus result;
    const unsigned count = target.numChildren(&result);
    for (unsigned i = 0; result && found.isNull() && i < count; ++i)
    {
        const MPlug child = target.child(i, &result);
        if (result && name == child.partialName().asChar())
            found = child;
    }
    Store(result, status);
    return found;
}

std::vector<MPlug> ConnectedPlugs(const MPlug& plug, Side side, MStatus* status)
{
    MPlugArray connected;
    // The two flags say which role this plug itself plays, so they look reversed. For `kSource`
    // they are true and false: the plug is the destination, and what comes back feeds it.
    // `kEither` sets both.
    plug.connectedTo(connected, side != Side::kDestination, side != Side::kSource, status);
    std::vector<MPlug> plugs(connected.length());
    for (unsigned i = 0; i < plugs.size(); ++i)
        plugs[i] = connected[i];
    return plugs;
}

std::vector<MObject> ConnectedNodes(const MPlug& plug, Side side, MStatus* status)
{
    const std::vector<MPlug> plugs = ConnectedPlugs(plug, side, status);
    std::vector<MObject> nodes(plugs.size());
    std::transform(plugs.begin(), plugs.end(), nodes.begin(), [](const MPlug& other) { return other.node(); });
    return nodes;
}

std::vector<MObject> ConnectedNodes(const MObject& node, Side side, MStatus* status)
{
    // Maya reports a node without connections as a failure, so this status says nothing.
    MPlugArray plugs;
    MFnDependencyNode(node).getConnections(plugs);

    std::vector<MObject> nodes;
    // Success is stored first and only failures overwrite it, so a good plug after a bad one
    // cannot hide the failure. With several failures the last one is reported.
    Store(MS::kSuccess, status);
    for (unsigned i = 0; i < plugs.length(); ++i)
    {
        MStatus result;
        const std::vector<MObject> others = ConnectedNodes(plugs[i], side, &result);
        nodes.insert(nodes.end(), others.begin(), others.end());
        if (!result)
            Store(result, status);
    }
    return nodes;
}

MObject FirstConnectedNode(const MPlug& plug, Side side, MFn::Type kind)
{
    // No status is passed on, so a refused query looks the same as a plug without connections.
    for (const MObject& node : ConnectedNodes(plug, side))
    {
        if (kind == MFn::kInvalid || node.hasFn(kind))
            return node;
    }
    return {};
}

MObject FirstSourceNode(const MPlug& plug, MFn::Type kind)
{
    return FirstConnectedNode(plug, Side::kSource, kind);
}

MObject FirstSourceNode(const MObject& node, const char* attribute, MFn::Type kind)
{
    return FirstSourceNode(FindPlug(node, attribute), kind);
}

} // namespace ZVK
