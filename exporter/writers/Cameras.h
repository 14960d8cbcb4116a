#pragma once

#include "output/ExportStream.h"

#include <maya/MObject.h>

namespace ZVK
{

/// What the chunk multiplies the distances of the clipping planes by: the world scale along the view.
float ClippingPlaneScale(const MObject& camera);

/// Passes over an orthographic camera.
bool ExportCamera(ExportStream& out, const MObject& node);

} // namespace ZVK
