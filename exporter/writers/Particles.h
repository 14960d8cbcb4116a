#pragma once

#include "output/ExportStream.h"

#include <maya/MObject.h>

namespace ZVK
{

/// A particle shape's fields, lifespan and look. The particles themselves are not written.
bool ExportParticles(ExportStream& out, const MObject& node);

} // namespace ZVK
