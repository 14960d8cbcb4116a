#pragma once

#include "output/ExportStream.h"

#include <maya/MObject.h>

namespace ZVK
{

/// A TEXTURE_2D chunk for each collected file texture, and the chunks of the layered textures among them.
bool WriteFileTextures(ExportStream& out);

bool WriteLayeredTexture(ExportStream& out, const MObject& node);
bool WriteCubeMap(ExportStream& out, const MObject& node);
bool WriteSphereMap(ExportStream& out, const MObject& node);
bool WriteBumpMap(ExportStream& out, const MObject& node);

} // namespace ZVK
