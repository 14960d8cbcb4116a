#pragma once

#include <ZVK/support/Array.h>
#include <ZVK/support/Maths.h>

#include <string>
#include <string_view>

namespace ZVK
{

class ZBase;

enum ZPropertyType : u32
{
    kPropertyNone,
    kPropertyBool,
    kPropertyFloat,
    kPropertyInt,
    kPropertyUnsigned,
    kPropertyVector3,
    kPropertyMatrix,
    kPropertyColour,
    kPropertyString,
    kPropertyNode,
    kPropertyQuaternion,
    kPropertyFloatArray,
    kPropertyVector3Array,
    kPropertyUnsignedArray,
    kPropertyNodeArray,
};

// clang-format off
template <class T> inline constexpr ZPropertyType kPropertyTypeOf = kPropertyNone;
template <> inline constexpr ZPropertyType kPropertyTypeOf<bool> = kPropertyBool;
template <> inline constexpr ZPropertyType kPropertyTypeOf<float> = kPropertyFloat;
template <> inline constexpr ZPropertyType kPropertyTypeOf<i32> = kPropertyInt;
template <> inline constexpr ZPropertyType kPropertyTypeOf<u32> = kPropertyUnsigned;
template <> inline constexpr ZPropertyType kPropertyTypeOf<ZVector3> = kPropertyVector3;
template <> inline constexpr ZPropertyType kPropertyTypeOf<ZMatrix> = kPropertyMatrix;
template <> inline constexpr ZPropertyType kPropertyTypeOf<ZColour> = kPropertyColour;
template <> inline constexpr ZPropertyType kPropertyTypeOf<std::string> = kPropertyString;
template <> inline constexpr ZPropertyType kPropertyTypeOf<ZBase*> = kPropertyNode;
template <> inline constexpr ZPropertyType kPropertyTypeOf<ZQuaternion> = kPropertyQuaternion;
template <> inline constexpr ZPropertyType kPropertyTypeOf<ZArray<float>> = kPropertyFloatArray;
template <> inline constexpr ZPropertyType kPropertyTypeOf<ZArray<ZVector3>> = kPropertyVector3Array;
template <> inline constexpr ZPropertyType kPropertyTypeOf<ZArray<u32>> = kPropertyUnsignedArray;
template <> inline constexpr ZPropertyType kPropertyTypeOf<ZArray<ZBase*>> = kPropertyNodeArray;
// clang-format on

/// One of the fourteen types that a property can have.
template <class T>
concept PropertyValue = (kPropertyTypeOf<T> != kPropertyNone);

enum ZPropertyFlag : u32
{
    kNoFlags = 0,
    kAnimatable = 1,
    kReadOnly = 2,
    kList = 4,
};

/// One property of a class. Animation takes store its name in text and its id in binary, so both are file format.
struct ZPropertyDesc
{
    ZPropertyType type = kPropertyNone;
    std::string_view name;
    u32 id = 0;
    u32 flags = kNoFlags;
    u32 nodeType = 0; ///< of the nodes that it refers to; 0 for any

    /// Take a value of `type`. Null where the property has no such access.
    void (*get)(const ZBase& node, void* value) = nullptr;
    bool (*set)(ZBase& node, const void* value) = nullptr;
};

/// The named, typed properties of one node class: its own table, and behind it those of its ancestors.
class ZPropertyAccessor
{
public:
    /// The root, which knows no property.
    ZPropertyAccessor() = default;
    ZPropertyAccessor(u32 classType, const ZPropertyAccessor& parent, std::initializer_list<ZPropertyDesc> table);

    /// False, and nothing changes, for a node of another class, an id without a value of this type, or a value that
    /// the class refuses.
    template <PropertyValue T>
    bool SetProperty(ZBase* node, u32 id, const T* value) const
    {
        const ZPropertyDesc* const property = Find(node, id, kPropertyTypeOf<T>);
        return property && property->set && property->set(*node, value);
    }

    template <PropertyValue T>
    bool GetProperty(const ZBase* node, u32 id, T* out) const
    {
        const ZPropertyDesc* const property = Find(node, id, kPropertyTypeOf<T>);
        if (!property || !property->get)
            return false;
        property->get(*node, out);
        return true;
    }

    /// An unknown id or name gives an empty name or 0.
    std::string GetPropertyName(u32 id) const { return std::string(Find(id).name); }
    u32 GetPropertyType(u32 id) const { return Find(id).type; }
    u32 GetPropertyFlags(u32 id) const { return Find(id).flags; }
    u32 GetPropertyNodeType(u32 id) const { return Find(id).nodeType; }
    u32 GetPropertyId(const std::string& name) const;
    u32 GetNumProperties() const;

private:
    template <class Predicate>
    const ZPropertyDesc* FindIf(Predicate matches) const;
    ZPropertyDesc Find(u32 id) const;
    const ZPropertyDesc* Find(const ZBase* node, u32 id, ZPropertyType type) const;

    u32 m_classType = 0;
    const ZPropertyAccessor* m_parent = nullptr;
    ZArray<ZPropertyDesc> m_table;
};

extern const ZPropertyAccessor ZRootPropertyAccessor;

} // namespace ZVK
