#pragma once

#include <host/Object.h>
#include <maya/MFnNumericData.h>
#include <maya/MVector.h>

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace host
{

class Plug;

/// What a plug without children holds: a number (angles in radians, times in frames) or a data object.
struct Value
{
    double number = 0.0;
    MObject data = {};
};

/// One row of a node type's table, made with the functions of `host::attr`.
struct AttributeDef
{
    AttributeDef Array() &&;
    AttributeDef Computed(Value (*function)(Plug&)) &&;

    std::string name;
    std::string shortName;
    MFn::Type kind = MFn::kNumericAttribute;
    MFnNumericData::Type numericType = MFnNumericData::kInvalid;
    MFnData::Type dataType = MFnData::kInvalid;
    double start = 0.0;
    bool isArray = false;
    bool isColour = false;
    Value (*compute)(Plug&) = nullptr;
    std::vector<AttributeDef> children;
};

/// Each takes the long name, the short name (empty for none) and the start value.
namespace attr
{
AttributeDef Bool(const char* name, const char* shortName = "", bool start = false);
AttributeDef Short(const char* name, const char* shortName = "", int start = 0);
AttributeDef Int(const char* name, const char* shortName = "", int start = 0);
AttributeDef Enum(const char* name, const char* shortName = "", int start = 0);
AttributeDef Float(const char* name, const char* shortName = "", double start = 0.0);
AttributeDef Double(const char* name, const char* shortName = "", double start = 0.0);
AttributeDef Angle(const char* name, const char* shortName = "", double start = 0.0);
AttributeDef Distance(const char* name, const char* shortName = "", double start = 0.0);
AttributeDef Time(const char* name, const char* shortName = "", double start = 0.0);

AttributeDef String(const char* name, const char* shortName = "");
AttributeDef Matrix(const char* name, const char* shortName = "");
AttributeDef Message(const char* name, const char* shortName = "");
AttributeDef Typed(const char* name, const char* shortName, MFnData::Type type);
/// Takes any connection, such as a deformer's geometry.
AttributeDef Generic(const char* name, const char* shortName = "");

/// The children's names end in R, G and B; their short names in r, g and b.
AttributeDef Colour(const char* name, const char* shortName = "", const MVector& start = {});
/// The children's names end in X, Y and Z; their short names in x, y and z.
AttributeDef Float3(const char* name, const char* shortName = "", const MVector& start = {});
AttributeDef Double3(const char* name, const char* shortName = "", const MVector& start = {});
AttributeDef Angle3(const char* name, const char* shortName = "", const MVector& start = {});
AttributeDef Distance3(const char* name, const char* shortName = "", const MVector& start = {});
/// A numeric attribute of two or three numbers of one type, with names of their own.
AttributeDef Tuple(const char* name, const char* shortName, std::vector<AttributeDef> children);
AttributeDef Compound(const char* name, const char* shortName, std::vector<AttributeDef> children);
} // namespace attr

/// An attribute of a node type, or a dynamic one of a single node.
class Attribute : public Object
{
public:
    /// A tuple is a numeric attribute, but has a kind of its own for each type of number.
    MFn::Type Kind() const override;
    bool Is(MFn::Type kind) const override { return kind == MFn::kAttribute || kind == def.kind || Object::Is(kind); }

    /// True when its plugs hold one number.
    bool IsNumber() const;
    /// The number as its plugs hold it: 0 or 1, whole, or in single precision.
    double Fit(double number) const;

    AttributeDef def;
    bool isDynamic = false;
    const Attribute* parent = nullptr;
    std::vector<const Attribute*> children;
    std::size_t position = 0; ///< among its parent's children, or else among the node's top-level attributes
};

/// Attributes in their order, each compound followed by its children, and by long and short name.
class AttributeList
{
public:
    /// Throws `std::invalid_argument` when a name is taken.
    void Add(const AttributeDef& def, bool isDynamic);

    const Attribute* Find(std::string_view name) const;
    const std::vector<std::shared_ptr<Attribute>>& All() const { return m_all; }

private:
    Attribute& Append(const AttributeDef& def, bool isDynamic);

    std::vector<std::shared_ptr<Attribute>> m_all;
    std::unordered_map<std::string_view, const Attribute*> m_byName;
    std::size_t m_topLevelCount = 0;
};

} // namespace host
