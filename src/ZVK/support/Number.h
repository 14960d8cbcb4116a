#pragma once

// The one routine that writes a number and the one that reads it. Neither looks at the locale.

#include <charconv>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>

namespace ZVK
{

using u8 = std::uint8_t;
using u16 = std::uint16_t;
using u32 = std::uint32_t;
using u64 = std::uint64_t;
using i32 = std::int32_t;

/// A type that text shows as a number. A `char` is a character, and a `bool` has rules of its own.
template <class T>
concept Number = std::is_arithmetic_v<T> && !std::same_as<T, bool> && !std::same_as<T, char>;

/// Room for the text of any number.
inline constexpr std::size_t kMaxNumberLength = 24;

/// Writes integers in decimal and the rest as printf's "%g". Returns the end of the text.
template <Number T>
char* FormatNumber(char* out, T value)
{
    if constexpr (std::floating_point<T>)
        return std::to_chars(out, out + kMaxNumberLength, value, std::chars_format::general, 6).ptr;
    else
        return std::to_chars(out, out + kMaxNumberLength, value).ptr;
}

template <Number T>
std::string NumberToString(T value)
{
    char text[kMaxNumberLength];
    return {text, FormatNumber(text, value)};
}

/// Whether a well-formed number that no float can hold is too small for one, rather than too large.
bool IsUnderflow(const char* first, const char* last);

/// Reads a plain decimal whose digits and whose power of ten are each exactly a float, so that one division rounds as
/// `std::from_chars` would. That is nearly every float of a file. Null for any other text.
inline const char* ParseShortDecimal(const char* first, const char* last, float& value)
{
    static constexpr float kPowersOfTen[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
    constexpr u32 kLargestExact = 1 << std::numeric_limits<float>::digits;

    const bool isNegative = first != last && *first == '-';
    const char* next = first + isNegative;
    u32 digits = 0;
    const auto takeDigits = [&] {
        const char* const start = next;
        for (; next != last && *next >= '0' && *next <= '9' && digits <= kLargestExact; ++next)
            digits = digits * 10 + static_cast<u32>(*next - '0');
        return static_cast<std::size_t>(next - start);
    };
    const std::size_t numWhole = takeDigits();
    const std::size_t numDecimals = next != last && *next == '.' ? (++next, takeDigits()) : 0;
    if (numWhole == 0 || digits > kLargestExact || numDecimals >= std::size(kPowersOfTen) ||
        (next != last && (*next == 'e' || *next == 'E')))
        return nullptr;

    const float magnitude = static_cast<float>(digits) / kPowersOfTen[numDecimals];
    value = isNegative ? -magnitude : magnitude;
    return next;
}

/// Reads the number that [first, last) begins with. Returns its end, or null when there is none or it is too large.
/// A leading "+" is accepted, and a value too small for a float reads as 0.
template <Number T>
inline const char* ParseNumber(const char* first, const char* last, T& value)
{
    if constexpr (std::same_as<T, float>)
        if (const char* const end = ParseShortDecimal(first, last, value)) [[likely]]
            return end;

    if (last - first > 1 && first[0] == '+' && first[1] != '-')
        ++first;
    const auto [end, error] = std::from_chars(first, last, value);
    if (error == std::errc()) [[likely]]
        return end;
    if (std::floating_point<T> && error == std::errc::result_out_of_range && IsUnderflow(first, end))
    {
        value = 0;
        return end;
    }
    return nullptr;
}

} // namespace ZVK
