#pragma once

// The INSTANCE blocks of the shapes that take materials. Each writer is given the full path of a collected transform
// and the partial path of one of its shapes, and writes nothing when it cannot find them or the shape has no chunk.

#include "output/ExportStream.h"

namespace ZVK
{

/// With the textures of each uv set, and one material or one for each group of faces.
bool ExportMeshInstances(ExportStream& out, const std::string& transformPath, const std::string& shapePath);
bool ExportNurbsInstances(ExportStream& out, const std::string& transformPath, const std::string& shapePath);

} // namespace ZVK
