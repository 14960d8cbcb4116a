#pragma once

// Node types that are written by C++ code of their own. The stages ask here before they try the Lua types.

#include <maya/MObject.h>
#include <maya/MTypeId.h>

#include <vector>

namespace ZVK
{

class ExportStream;

/// The writer of one Maya node type.
class PluginNodeDescriptor
{
public:
    virtual ~PluginNodeDescriptor() = default;

    virtual MTypeId GetTypeId() const = 0;
    /// Writes the node's whole chunk.
    virtual bool ExportNode(ExportStream& out, const MObject& node) = 0;
    /// 0 a dependency node, 1 and 3 a shape, 2 a deformer.
    virtual int GetKind() const = 0;
};

/// The registry, which does not own its entries. The plug-in itself registers none.
std::vector<PluginNodeDescriptor*>& GetPluginNodeDescriptors();

/// The first descriptor for the type, or null.
PluginNodeDescriptor* FindPluginNodeType(const MTypeId& type);

bool IsPluginNodeKind0(const MObject& node);
bool IsPluginNodeKind1(const MObject& node);
bool IsPluginNodeKind2(const MObject& node);
bool IsPluginNodeKind3(const MObject& node);

/// False as well when no descriptor serves the node.
bool ExportPluginNode(ExportStream& out, const MObject& node);

} // namespace ZVK
