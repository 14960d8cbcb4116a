/*
 * Decides from the power of ten of a number's leading digit whether it was too small or too large.
 */
#include <ZVK/support/Number.h>

#include <algorithm>

namespace ZVK
{

bool IsUnderflow(const char* first, const char* last)
{
    const char* const mark = std::find_if(first, last, [](char c) { return c == 'e' || c == 'E'; });
    const char* const point = std::find(first, mark, '.');
    const char* const leadingDigit = std::find_if(first, mark, [](char c) { return c >= '1' && c <= '9'; });

    i32 exponent = 0;
    // An exponent that does not fit 32 bits is judged by its sign alone.
    if (mark != last && !ParseNumber(mark + 1, last, exponent))
        return mark[1] == '-';
    // "0.001e-45" gives -45 + (1 - 4) = -48, too small; "1e39" gives 39 + 1 = 40.
    return std::int64_t{exponent} + (point - leadingDigit) < 0;
}

} // namespace ZVK
