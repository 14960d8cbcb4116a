#pragma once

// What the value types are made of, as both forms of the file see them.

#include <ZVK/support/Maths.h>

namespace ZVK
{

/// Calls `visit` with each number of a value, in file order.
template <class Value, class Visit>
constexpr void ForEachComponent(Value& value, Visit&& visit)
{
    using T = std::remove_const_t<Value>;
    if constexpr (Number<T>)
        visit(value);
    else if constexpr (std::same_as<T, ZVector2>)
        visit(value.x), visit(value.y);
    else if constexpr (std::same_as<T, ZVector3>)
        visit(value.x), visit(value.y), visit(value.z);
    else if constexpr (std::same_as<T, ZVector4> || std::same_as<T, ZQuaternion>)
        visit(value.x), visit(value.y), visit(value.z), visit(value.w);
    else if constexpr (std::same_as<T, ZColour>)
        visit(value.r), visit(value.g), visit(value.b), visit(value.a);
    else if constexpr (std::same_as<T, ZMatrix>)
        ForEachComponent(value.elements, visit);
    else
        for (auto& element : value)
            visit(element);
}

template <class T>
inline constexpr bool kIsNumberTuple = false;
template <Number T, std::size_t N>
inline constexpr bool kIsNumberTuple<std::array<T, N>> = true;

/// A number, or a fixed run of numbers.
template <class T>
concept Numeric = Number<T> || kIsNumberTuple<T> || std::same_as<T, ZVector2> || std::same_as<T, ZVector3> ||
    std::same_as<T, ZVector4> || std::same_as<T, ZColour> || std::same_as<T, ZQuaternion> || std::same_as<T, ZMatrix>;

template <Numeric T>
inline constexpr u32 kNumComponents = [] {
    u32 count = 0;
    const T value{};
    ForEachComponent(value, [&count](auto) { ++count; });
    return count;
}();

/// The bytes that a value takes in the binary form.
template <Numeric T>
inline constexpr u32 kBinarySize = std::same_as<T, ZVector3> ? 3 * sizeof(float) : sizeof(T);

} // namespace ZVK
