#pragma once

// The chunks of the types that a studio declares with NewNode. Each writer passes over a node whose definition is
// missing or of another category.

#include "output/ExportStream.h"
#include "scene/CustomNodeTypes.h"

namespace ZVK
{

/// A chunk of nothing but the id and the extra attributes.
bool WriteEmptyChunk(ExportStream& out, const MObject& node, std::string_view keyword);

/// An empty chunk under the definition's header.
bool WriteCustomNode(ExportStream& out, const MObject& node, NodeBase base);
bool WriteCustomShape(ExportStream& out, const MObject& node);
bool WriteCustomDeformer(ExportStream& out, const MObject& node);

/// The collected custom nodes of the shader category.
bool ExportCustomNodes(ExportStream& out);

} // namespace ZVK
