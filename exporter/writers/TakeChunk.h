#pragma once

#include "output/ExportStream.h"
#include "scene/AnimationTake.h"

namespace ZVK
{

/// The ANIMATION_TAKE chunk: plays the take, puts the time back, and writes the animation of the nodes that the file
/// has a chunk for. Nothing without a transform. Always true.
bool WriteAnimationTake(ExportStream& out, const AnimationTake& take);

} // namespace ZVK
