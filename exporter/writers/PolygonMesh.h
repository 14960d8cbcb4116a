#pragma once

#include "output/ExportStream.h"

#include <maya/MObject.h>

namespace ZVK
{

/// The POLYGON_MESH chunk, with the vertex sets that the options ask for. Passes over an intermediate object.
bool ExportPolygonMesh(ExportStream& out, const MObject& shape);

} // namespace ZVK
