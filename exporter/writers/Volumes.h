#pragma once

// The volume primitives. Their sizes carry the world scale.

#include "output/ExportStream.h"

#include <maya/MObject.h>

namespace ZVK
{

bool WriteVolumeSphere(ExportStream& out, const MObject& node);
bool WriteVolumeBox(ExportStream& out, const MObject& node);
bool WriteVolumeCone(ExportStream& out, const MObject& node);

} // namespace ZVK
