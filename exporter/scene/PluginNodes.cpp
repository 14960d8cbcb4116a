/*
 * Finds a node's C++ writer by type id in one process-wide list. The kind tests and the export
 * share this linear lookup, and to them a node without a writer is a plain false.
 */
#include "scene/PluginNodes.h"

#include <maya/MFnDependencyNode.h>

namespace ZVK
{

namespace
{

PluginNodeDescriptor* FindDescriptor(const MObject& node)
{
    // An object that is no dependency node, such as a null one, fails here and counts as having no
    // descriptor.
    MStatus status;
    const MFnDependencyNode nodeFn(node, &status);
    return status ? FindPluginNodeType(nodeFn.typeId()) : nullptr;
}

bool IsOfKind(const MObject& node, int kind)
{
    const PluginNodeDescriptor* descriptor = FindDescriptor(node);
    return descriptor && descriptor->GetKind() == kind;
}

} // namespace

std::vector<PluginNodeDescriptor*>& GetPluginNodeDescriptors()
{
    // Built on the first call, so registering from another file's static initialiser works
    // whatever the order.
    static std::vector<PluginNodeDescriptor*> descriptors;
    return descriptors;
}

PluginNodeDescriptor* FindPluginNodeType(const MTypeId& type)
{
    for (PluginNodeDescriptor* descriptor : GetPluginNodeDescriptors())
    {
        if (descriptor->GetTypeId() == type)
            return descriptor;
    }
    return nullptr;
}

bool IsPluginNodeKind0(const MObject& node)
{
    return IsOfKind(node, 0);
}

bool IsPluginNodeKind1(const MObject& node)
{
    return IsOfKind(node, 1);
}

bool IsPluginNodeKind2(const MObject& node)
{
    return IsOfKind(node, 2);
}

bool IsPluginNodeKind3(const MObject& node)
{
    return IsOfKind(node, 3);
}

bool ExportPluginNode(ExportStream& out, const MObject& node)
{
    PluginNodeDescriptor* descriptor = FindDescriptor(node);
    return descriptor && descriptor->ExportNode(out, node);
}

} // namespace ZVK
