#pragma once

// The 24 characters that open a file, such as "|ZVK_004A#0000#00000000|". Readers look at the first nine.

#include <cstddef>
#include <string_view>

namespace ZVK::FileHeader
{

inline constexpr std::string_view kMagic = "|ZVK_";
inline constexpr std::size_t kFormLetterAt = 8; ///< after the three digits of the version
inline constexpr char kTextLetter = 'A';
inline constexpr char kBinaryLetter = 'B';
inline constexpr std::size_t kSize = 24;

} // namespace ZVK::FileHeader
