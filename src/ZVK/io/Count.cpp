/*
 * Bounds a stated item count by the bytes that remain and by the largest `i32`.
 */
#include <ZVK/io/Count.h>

#include <ZVK/support/Logger.h>

#include <algorithm>
#include <limits>

namespace ZVK
{

bool CheckCount(u64 count, u32 bytesEach, u64 bytesLeft)
{
    // Division cannot overflow as a product could: 100 bytes at 12 each allow 8.
    if (count <= std::min<u64>(bytesLeft / std::max<u32>(bytesEach, 1), std::numeric_limits<i32>::max()))
        return true;
    GetLogger()->Logf(kLogError, "Impossible count %s with %s bytes left to read",
                      NumberToString(static_cast<std::int64_t>(count)).c_str(), NumberToString(bytesLeft).c_str());
    return false;
}

} // namespace ZVK
