#pragma once

#include "output/ExportStream.h"

#include <maya/MObject.h>

namespace ZVK
{

/// The MESH chunk, and after it MESH_VTX_COLOURS for a mesh with colour sets. Passes over an intermediate object.
bool ExportMeshLegacy(ExportStream& out, const MObject& shape);

/// The name of a uv set as MESH holds it: one word, with underscores for blanks.
std::string MakeChunkSafeName(const MString& name);

} // namespace ZVK
