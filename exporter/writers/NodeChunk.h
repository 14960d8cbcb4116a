#pragma once

// What every node chunk begins and ends with.

#include "output/ExportStream.h"

#include <maya/MObject.h>

#include <functional>
#include <string_view>

namespace ZVK
{

/// The "id" line of a chunk, which tells the export that the file holds the node of that id.
void WriteChunkIdLine(ExportStream& out, u32 id);

/// Writes the keyword, the node's name, "{" and the id line, and indents. `keyword` names the body that follows; the
/// header of an InheritedNode definition takes its place when that is declared over the same keyword.
bool WriteNodeHeader(ExportStream& out, const MObject& node, std::string_view keyword);

/// Writes the node's extra attributes and their connections, if any are asked for, and closes the chunk. Always true.
bool WriteNodeFooter(ExportStream& out, const MObject& node);

/// Writes whole attribute lines inside the EXTRA_ATTRIBUTES block.
using ExtraAttributeWriter = std::function<void(ExportStream& out, const MObject& node)>;

/// The closer for a chunk that has extra attributes of its own. Without a definition for the node, they are all that
/// is written.
bool WriteNodeFooterWithCallback(ExportStream& out, const MObject& node, const ExtraAttributeWriter& callback);

/// Writes what the data procedure of the node's NewNode definition returns, if there is one. Always true.
bool WriteNewNodeData(ExportStream& out, const MObject& node);

} // namespace ZVK
