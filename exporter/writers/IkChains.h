#pragma once

#include "output/ExportStream.h"

namespace ZVK
{

/// One IK_CHAIN chunk for each IK handle of the scene. Afterwards IK solving is on.
bool ExportIkChains(ExportStream& out);

} // namespace ZVK
