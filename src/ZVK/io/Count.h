#pragma once

#include <ZVK/support/Number.h>

namespace ZVK
{

/// Every count that a file states passes here before anything is allocated for it. False, with a logged error, when
/// that many items of at least `bytesEach` bytes cannot lie in the bytes left: those of the file in text, of
/// the chunk in binary.
bool CheckCount(u64 count, u32 bytesEach, u64 bytesLeft);

} // namespace ZVK
