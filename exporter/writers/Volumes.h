#pragma once

// The volume primitives. Their sizes carry the world scale.

#include "output/ExportStream.h"

#include <maya/MObject.h>

#include <string_view>

namespace ZVK
{

bool WriteVolumeSphere(ExportStream& out, const MObject& node);
bool WriteVolumeBox(ExportStream& out, const MObject& node);
bool WriteVolumeCone(ExportStream& out, const MObject& node);

/// What the chunk of a volume multiplies its dimension of the key by; 1 for any other key.
float VolumeDimensionScale(const MObject& volume, std::string_view key);

} // namespace ZVK
