#pragma once

// Makes the rows of a property table from a class's own getters and setters.

#include <ZVK/model/Base.h>

#include <functional>

namespace ZVK
{
namespace PropertyDetail
{

/// The class and the value that a getter or a setter deals in. A free function takes the node first.
template <class Function>
struct Signature;

template <class C, class V>
struct Deals
{
    using Class = std::remove_const_t<C>;
    using Value = std::remove_cvref_t<V>;
};

// clang-format off
template <class C, class V> struct Signature<V (C::*)() const> : Deals<C, V> {};
template <class C, class V> struct Signature<V (*)(C&)> : Deals<C, V> {};
template <class C, class R, class V> struct Signature<R (C::*)(V&) const> : Deals<C, V> {};
template <class C, class R, class V> struct Signature<R (C::*)(V)> : Deals<C, V> {};
template <class C, class R, class V> struct Signature<R (*)(C&, V)> : Deals<C, V> {};

/// The property type that stands for a class's own type.
template <class V> struct Public { using Type = V; };
template <> struct Public<u8> { using Type = u32; };
template <> struct Public<u16> { using Type = u32; };
template <> struct Public<const char*> { using Type = std::string; };
template <class Node> struct Public<Node*> { using Type = ZBase*; };
template <class Node> struct Public<ZArray<Node*>> { using Type = ZArray<ZBase*>; };
// clang-format on

template <auto Function>
using ClassOf = typename Signature<decltype(Function)>::Class;
template <auto Function>
using OwnValue = typename Signature<decltype(Function)>::Value;
template <auto Function>
using PublicValue = typename Public<OwnValue<Function>>::Type;

template <class To, class From>
To Convert(const From& value)
{
    if constexpr (std::same_as<To, const char*>)
        return value.c_str();
    else if constexpr (std::is_pointer_v<To>)
        return NodeCast<std::remove_pointer_t<To>>(value);
    else if constexpr (std::is_constructible_v<To, From>)
        return static_cast<To>(value);
    else
    {
        To nodes;
        for (ZBase* node : value)
            if (auto* fitting = Convert<typename To::value_type>(node))
                nodes.Append(fitting);
        return nodes;
    }
}

template <auto Getter>
void Get(const ZBase& base, void* out)
{
    const auto& node = static_cast<const ClassOf<Getter>&>(base);
    auto& value = *static_cast<PublicValue<Getter>*>(out);
    if constexpr (std::is_invocable_v<decltype(Getter), decltype(node)>)
        value = Convert<PublicValue<Getter>>(std::invoke(Getter, node));
    else
    {
        OwnValue<Getter> filled{};
        std::invoke(Getter, node, filled);
        value = Convert<PublicValue<Getter>>(filled);
    }
}

template <auto Setter>
bool Set(ZBase& base, const void* in)
{
    auto& node = static_cast<ClassOf<Setter>&>(base);
    const auto& value = *static_cast<const PublicValue<Setter>*>(in);
    const auto own = Convert<OwnValue<Setter>>(value);
    if constexpr (std::same_as<PublicValue<Setter>, u32>)
        if (own != value)
            return false;

    if constexpr (std::is_void_v<decltype(std::invoke(Setter, node, own))>)
        return std::invoke(Setter, node, own), true;
    else
        return std::invoke(Setter, node, own);
}

} // namespace PropertyDetail

/// A setter of codes, made to refuse those above the last one that has a meaning.
template <auto Setter, u32 Last>
bool SetUpTo(PropertyDetail::ClassOf<Setter>& node, u32 code)
{
    if (code > Last)
        return false;
    (node.*Setter)(code);
    return true;
}

/// A property without a setter. The getter returns the value or fills its one parameter.
template <auto Getter>
ZPropertyDesc Property(u32 id, std::string_view name, u32 flags, u32 nodeType = 0)
{
    using Value = PropertyDetail::PublicValue<Getter>;
    static_assert(PropertyValue<Value>);
    return {kPropertyTypeOf<Value>, name, id, flags, nodeType, &PropertyDetail::Get<Getter>};
}

/// A setter that returns `bool` can refuse; so does one whose integer is too narrow for the value. One that takes a
/// particular node class gets null for any other node, and an array of them has the others left out.
template <auto Getter, auto Setter>
ZPropertyDesc Property(u32 id, std::string_view name, u32 flags = kNoFlags, u32 nodeType = 0)
{
    static_assert(std::same_as<PropertyDetail::PublicValue<Getter>, PropertyDetail::PublicValue<Setter>>);
    ZPropertyDesc property = Property<Getter>(id, name, flags, nodeType);
    property.set = &PropertyDetail::Set<Setter>;
    return property;
}

} // namespace ZVK
