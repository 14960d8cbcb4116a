/*
 * Holds a MEL value, a scalar or an array, and carries out its conversions and operators. Ints and
 * floats share one double, which represents every int exactly, so ToFloat is the base of the
 * numeric conversions and ToInt narrows its result. Array and As call each other: Array converts
 * each element with As, and As rebuilds an array through Array, which gives it a new element
 * store. Apply picks the common type, converts both operands to it and wraps the outcome in a
 * Value. Failures are thrown as Error.
 */
#include "mel/Value.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>

namespace host::mel
{
namespace
{

constexpr int kDigits = 10; ///< enough for every int
constexpr std::size_t kMaxNumberLength = 24;

template <class T>
std::optional<T> ParseWhole(std::string_view text)
{
    T value = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    return error == std::errc() && end == last ? std::optional(value) : std::nullopt;
}

template <class T>
std::optional<bool> Compare(std::string_view operation, const T& left, const T& right)
{
    if (operation == "==")
        return left == right;
    if (operation == "!=")
        return left != right;
    if (operation == "<")
        return left < right;
    if (operation == "<=")
        return left <= right;
    if (operation == ">")
        return left > right;
    if (operation == ">=")
        return left >= right;
    // No value means that the operation is not a comparison, which sends Apply on to its other
    // operators.
    return std::nullopt;
}

template <class T>
T Calculate(char operation, T left, T right)
{
    if (operation == '+')
        return left + right;
    if (operation == '-')
        return left - right;
    if (operation == '*')
        return left * right;
    // Floats are checked too, so dividing them by zero throws instead of giving infinity.
    if (right == 0)
        throw Error("Division by zero.");
    if (operation == '/')
        return left / right;
    // The % operator does not exist for double. Both branches keep the sign of the left operand:
    // -7 and 3 give -1.
    if constexpr (std::is_integral_v<T>)
        return left % right;
    else
        return std::fmod(left, right);
}

} // namespace

Value Value::Array(Scalar scalar, std::vector<Value> elements)
{
    for (Value& element : elements)
        element = element.As({scalar});
    Value array;
    array.m_type = {scalar, true};
    array.m_elements = std::make_shared<std::vector<Value>>(std::move(elements));
    return array;
}

Value Value::Default(Type type)
{
    return type.isArray ? Array(type.scalar, {}) : Value(std::string()).As(type);
}

std::optional<Value> Value::ParseNumber(std::string_view text)
{
    // "inf" and "nan" are names here.
    if (text.find_first_not_of("0123456789.eE+-") != std::string_view::npos)
        return std::nullopt;
    // An int is tried first. "1.5" stops at the point and "3000000000" is out of range, so both go
    // on to become floats.
    if (const auto whole = ParseWhole<int>(text))
        return *whole;
    if (const auto real = ParseWhole<double>(text))
        return *real;
    return std::nullopt;
}

void Value::RequireScalar() const
{
    if (m_type.isArray)
        throw Error("Cannot convert an array to a single value.");
    if (m_type.scalar == Scalar::kVoid)
        throw Error("The expression has no value.");
}

int Value::ToInt() const
{
    const double value = ToFloat();
    // Casting NaN or a number beyond the int range is undefined, so NaN becomes 0 and 1e10 becomes
    // INT_MAX. Other fractions are cut toward zero: -2.7 gives -2.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}

double Value::ToFloat() const
{
    RequireScalar();
    double value = m_number;
    // When no number is found, from_chars leaves the 0 of a string's m_number in place: "12abc"
    // gives 12, "abc" gives 0.
    if (m_type.scalar == Scalar::kString)
        std::from_chars(m_text.data(), m_text.data() + m_text.size(), value);
    return value;
}

std::string Value::ToString() const
{
    RequireScalar();
    if (m_type.scalar == Scalar::kString)
        return m_text;
    char text[kMaxNumberLength];
    // Ten significant digits hide rounding noise, so 0.1 + 0.2 reads 0.3. A long result such as
    // -1.234567891e-308 has 17 characters and fits the buffer. No terminator is written, hence the
    // end pointer.
    return {text, std::to_chars(text, std::end(text), m_number, std::chars_format::general, kDigits).ptr};
}

std::vector<Value>& Value::Elements() const
{
    if (!m_type.isArray)
        throw Error("The value is not an array.");
    // The method is const, yet the elements can be changed through it, and copies of the array see
    // the change.
    return *m_elements;
}

Value Value::As(Type type) const
{
    // Elements throws for a scalar, so a single value never turns into an array.
    if (type.isArray)
        return Array(type.scalar, Elements());
    switch (type.scalar)
    {
    case Scalar::kInt:
        return ToInt();
    case Scalar::kFloat:
        return ToFloat();
    case Scalar::kString:
        return ToString();
    default:
        return {};
    }
}

std::vector<Value> Flatten(const std::vector<Value>& values)
{
    std::vector<Value> flat;
    for (const Value& value : values)
    {
        if (value.IsArray())
            flat.insert(flat.end(), value.Elements().begin(), value.Elements().end());
        else
            flat.push_back(value);
    }
    return flat;
}

Value Apply(std::string_view operation, const Value& left, const Value& right)
{
    // The enumerators' order decides: 1 + "2" works on strings and gives "12".
    const Scalar scalar = std::max(left.GetType().scalar, right.GetType().scalar);
    if (scalar == Scalar::kString)
    {
        if (operation == "+")
            return left.ToString() + right.ToString();
        if (const auto holds = Compare(operation, left.ToString(), right.ToString()))
            return int{*holds};
        throw Error("Illegal operation \"" + std::string(operation) + "\" on data of type string.");
    }
    if (const auto holds = Compare(operation, left.ToFloat(), right.ToFloat()))
        return int{*holds};
    if (scalar == Scalar::kFloat)
        return Calculate(operation.front(), left.ToFloat(), right.ToFloat());
    // In 64 bits no sum or product of two ints overflows, and INT_MIN / -1 has a result. The cast
    // keeps the low 32 bits, so 2147483647 + 1 gives -2147483648.
    return static_cast<int>(Calculate<std::int64_t>(operation.front(), left.ToInt(), right.ToInt()));
}

} // namespace host::mel
