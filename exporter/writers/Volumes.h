#pragma once

// The volume primitives. Their sizes carry the world scale.

#include "output/ExportStream.h"
#include "scene/WorldScale.h"

#include <maya/MObject.h>

#include <string_view>

namespace ZVK
{

bool WriteVolumeSphere(ExportStream& out, const MObject& node);
bool WriteVolumeBox(ExportStream& out, const MObject& node);
bool WriteVolumeCone(ExportStream& out, const MObject& node);

/// The factor of its world scale by which the chunk of a volume multiplies its dimension of the key; none for any other
/// key.
ScaleAxis VolumeDimensionAxis(std::string_view key);

} // namespace ZVK
