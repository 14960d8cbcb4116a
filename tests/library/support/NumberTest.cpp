/*
 * Checks number formatting and parsing, including exponents of unusual length, rounding and values
 * out of range. Parsing cases go through one helper that accepts a result only if the whole text
 * was consumed.
 */
#include <ZVK/support/Number.h>

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <string_view>

namespace ZVK
{
namespace
{

template <class T>
std::optional<T> Parse(std::string_view text)
{
    // No case expects 99, so a parser that reports success without storing a value is caught.
    T value = 99;
    const char* const last = text.data() + text.size();
    return ParseNumber(text.data(), last, value) == last ? std::optional(value) : std::nullopt;
}

TEST(Number, WritesSixSignificantDigits)
{
    const std::pair<double, const char*> cases[] = {
        {0.0, "0"},
        {-1.5, "-1.5"},
        {1.0 / 3, "0.333333"},
        {0.0001, "0.0001"},
        {0.00001, "1e-05"},
        {999999, "999999"},
        {1234567, "1.23457e+06"},
        {std::numeric_limits<double>::infinity(), "inf"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(NumberToString(value), text);
    // Integers keep all their digits; the limit of six applies to floating point.
    EXPECT_EQ(NumberToString(u32{4294967295}), "4294967295");
}

TEST(Number, ReadsWhatOtherRuntimesWrite)
{
    // Values too small for a float read as zero, even when the exponent itself would overflow an
    // int. The negative one may give -0, which compares equal to 0.
    const std::pair<const char*, float> cases[] = {
        {"1e+006", 1e6f}, {"-2.5e-003", -0.0025f}, {"+3", 3}, {"1e-60", 0}, {"-1e-400", 0}, {"1e-99999999999", 0},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(Parse<float>(text), value) << text;
    EXPECT_TRUE(std::isnan(Parse<float>("-nan").value()));
    EXPECT_TRUE(std::isinf(Parse<float>("inf").value()));
}

TEST(Number, RoundsEveryDecimalAsTheStandardLibraryDoes)
{
    std::mt19937 random(1);
    for (int i = 0; i < 100'000; ++i)
    {
        // Up to ten digits behind up to five zeros, with the point anywhere: on both sides of the short cut's limits.
        std::string text = std::string(random() % 6, '0') + std::to_string(random() >> random() % 32);
        // The point may land before the first digit or after the last, and the second insert adds
        // either no minus or one.
        text.insert(random() % (text.size() + 1), ".").insert(0, random() % 2, '-');
        float expected = 0;
        std::from_chars(text.data(), text.data() + text.size(), expected);
        // Comparing bits allows no rounding difference and tells -0 from 0, which a float
        // comparison would not.
        ASSERT_EQ(std::bit_cast<u32>(Parse<float>(text).value()), std::bit_cast<u32>(expected)) << text;
    }
}

TEST(Number, RefusesWhatDoesNotFit)
{
    // The size of the value decides, not the exponent alone: 0.001e60 is 1e57, still beyond the
    // largest float.
    for (const char* text : {"", "+", "+-1", "x", "1e39", "0.001e60", "1e99999999999"})
        EXPECT_EQ(Parse<float>(text), std::nullopt) << text;
    for (const char* text : {"-1", "4294967296"})
        EXPECT_EQ(Parse<u32>(text), std::nullopt) << text;
}

} // namespace
} // namespace ZVK
