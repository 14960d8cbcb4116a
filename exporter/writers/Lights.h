#pragma once

#include "output/ExportStream.h"

#include <maya/MObject.h>

namespace ZVK
{

/// The chunk of the light's kind, or a LIGHT chunk for a kind that has none. Nothing for an intermediate object.
bool WriteLight(ExportStream& out, const MObject& node);

} // namespace ZVK
