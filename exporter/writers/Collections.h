#pragma once

// Sets and layers. They are not collected: each writer walks the scene's nodes of its kind. Members that are not
// exported are left out, and so is a collection that has no others.

#include "output/ExportStream.h"

namespace ZVK
{

bool ExportDisplayLayers(ExportStream& out);
bool ExportRenderLayers(ExportStream& out);
/// Only the sets that have an id.
bool ExportObjectSets(ExportStream& out);

} // namespace ZVK
