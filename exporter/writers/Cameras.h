#pragma once

#include "output/ExportStream.h"

#include <maya/MObject.h>

namespace ZVK
{

/// Passes over an orthographic camera.
bool ExportCamera(ExportStream& out, const MObject& node);

} // namespace ZVK
