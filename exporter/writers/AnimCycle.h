#pragma once

#include "output/ExportStream.h"
#include "scene/AnimationTake.h"

namespace ZVK
{

/// The ANIM_CYCLE chunk, the older form of a take: every exported transform at every frame, the curves of the pending
/// nodes, and the custom nodes of the category "anim". Nothing without a transform. Leaves the time at the last frame.
bool WriteAnimCycle(ExportStream& out, const AnimationTake& take);

} // namespace ZVK
