#pragma once

#include "output/ExportStream.h"

#include <maya/MObject.h>

namespace ZVK
{

class ExportContext;

/// One chunk for each collected transform, of the transform's own kind where that is switched on.
bool ExportTransforms(ExportStream& out, const ExportContext& context);

/// A JOINT chunk for a joint, and a BONE chunk for any other transform.
bool WriteBone(ExportStream& out, const MObject& node, const ExportContext& context);

} // namespace ZVK
