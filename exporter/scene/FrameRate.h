#pragma once

#include <ZVK/support/Number.h>

namespace ZVK
{

/// Of Maya's current time unit; 0 for hours, minutes and a unit of the user's own.
u32 FramesPerSecond();

} // namespace ZVK
