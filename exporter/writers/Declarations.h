#pragma once

// The INHERITED_NODE and NEW_NODE chunks, which tell a reader about a studio's own keywords.

#include "output/ExportStream.h"
#include "scene/CustomNodeTypes.h"

#include <set>
#include <string_view>

namespace ZVK
{

/// The keyword of the chunk that the current options give a Maya type name or API type string; "NONE" without one.
std::string_view ZvkTypeForMayaType(std::string_view type);

/// Whether the file declares the definition's header, and over this keyword.
bool IsDeclaredOver(const InheritedNodeDef& def, std::string_view keyword);

/// Whether a reader makes a node of a chunk with this body: the keyword is the library's, or that of the node's NewNode
/// definition.
bool IsKnownChunk(const MObject& node, const std::string& keyword);

/// Declares every InheritedNode definition and then the NewNode definitions in use, each kind in the order of its
/// calls. An InheritedNode definition that a reader would refuse is left out with a warning. Always true.
bool WriteCustomNodeDecls(ExportStream& out, const std::set<const NewNodeDef*>& used);

} // namespace ZVK
