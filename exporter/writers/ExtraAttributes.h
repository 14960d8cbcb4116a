#pragma once

// The EXTRA_ATTRIBUTES and CONNECTIONS blocks at the end of a chunk. An attribute that Maya refuses is shown as an
// error and left out whole, so that the block can still be read.

#include "scene/CustomNodeTypes.h"
#include "writers/NodeChunk.h"

namespace ZVK
{

/// The dynamic attributes when the options ask for them, those of the definition, and the callback's, if there is a
/// callback. Nothing at all when the definition lists no attribute.
void WriteDefExtraAttrs(const NodeTypeDef& def, const MObject& node, ExportStream& out,
                        const ExtraAttributeWriter& callback);

/// Nothing for a node without dynamic attributes.
void WriteDynamicExtraAttrs(const MObject& node, ExportStream& out);

} // namespace ZVK
