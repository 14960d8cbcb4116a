/*
 * Describes attributes and keeps them in lists. The attr functions build AttributeDef values,
 * which may hold children, and AttributeList::Add turns such a tree into linked Attribute objects
 * that are found by long or short name. Each Attribute then uses its definition to tell its kind
 * and to fit numbers to its type.
 */
#include <host/Attribute.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace host
{
namespace
{

// The attr builders all end up here, directly or through Numeric, Typed or Tuple. What is not set
// here keeps the default of AttributeDef.
AttributeDef Plain(MFn::Type kind, const char* name, const char* shortName, double start = 0.0)
{
    AttributeDef def;
    def.name = name;
    def.shortName = shortName;
    def.kind = kind;
    def.start = start;
    return def;
}

AttributeDef Numeric(MFnNumericData::Type type, const char* name, const char* shortName, double start)
{
    AttributeDef def = Plain(MFn::kNumericAttribute, name, shortName, start);
    def.numericType = type;
    return def;
}

using MakeNumber = AttributeDef (*)(const char*, const char*, double);

// Makes one child per axis and joins them with Tuple. The suffixes "XYZ" turn "translate" and "t"
// into translateX and tx, translateY and ty, translateZ and tz. An empty short name stays empty,
// so that Append later uses the child's long name instead of a bare "x".
AttributeDef Triple(MakeNumber make, const char* suffixes, const char* name, const char* shortName,
                    const MVector& start)
{
    std::vector<AttributeDef> children;
    for (unsigned axis = 0; axis < 3; ++axis)
    {
        AttributeDef& child = children.emplace_back(make(name, shortName, start[axis]));
        child.name += suffixes[axis];
        if (!child.shortName.empty())
            child.shortName += static_cast<char>(std::tolower(suffixes[axis]));
    }
    return attr::Tuple(name, shortName, std::move(children));
}

// Rounds halves away from zero, so 2.5 gives 3 and -2.5 gives -3, and holds the result within the
// range of int. NaN is handled apart because std::clamp would let it through.
double Whole(double number)
{
    using Limits = std::numeric_limits<int>;
    return std::isnan(number) ? 0.0 : std::clamp<double>(std::round(number), Limits::min(), Limits::max());
}

} // namespace

// Changes a temporary and hands it on, so it can be chained straight onto a builder; a named
// definition needs std::move.
AttributeDef AttributeDef::Array() &&
{
    isArray = true;
    return std::move(*this);
}

// A computed attribute never counts as untouched in Node, so reading it goes to the plug and not
// to the start value.
AttributeDef AttributeDef::Computed(Value (*function)(Plug&)) &&
{
    compute = function;
    return std::move(*this);
}

namespace attr
{

AttributeDef Bool(const char* name, const char* shortName, bool start)
{
    return Numeric(MFnNumericData::kBoolean, name, shortName, start);
}

AttributeDef Short(const char* name, const char* shortName, int start)
{
    return Numeric(MFnNumericData::kShort, name, shortName, start);
}

AttributeDef Int(const char* name, const char* shortName, int start)
{
    return Numeric(MFnNumericData::kInt, name, shortName, start);
}

AttributeDef Enum(const char* name, const char* shortName, int start)
{
    return Plain(MFn::kEnumAttribute, name, shortName, start);
}

AttributeDef Float(const char* name, const char* shortName, double start)
{
    // Rounded to float here as Fit does for later values, so a start of 0.1 equals a plug that was
    // set to 0.1.
    return Numeric(MFnNumericData::kFloat, name, shortName, static_cast<float>(start));
}

AttributeDef Double(const char* name, const char* shortName, double start)
{
    return Numeric(MFnNumericData::kDouble, name, shortName, start);
}

AttributeDef Angle(const char* name, const char* shortName, double start)
{
    return Plain(MFn::kDoubleAngleAttribute, name, shortName, start);
}

AttributeDef Distance(const char* name, const char* shortName, double start)
{
    return Plain(MFn::kDoubleLinearAttribute, name, shortName, start);
}

AttributeDef Time(const char* name, const char* shortName, double start)
{
    return Plain(MFn::kTimeAttribute, name, shortName, start);
}

AttributeDef String(const char* name, const char* shortName)
{
    return Typed(name, shortName, MFnData::kString);
}

AttributeDef Matrix(const char* name, const char* shortName)
{
    AttributeDef def = Plain(MFn::kMatrixAttribute, name, shortName);
    def.dataType = MFnData::kMatrix;
    return def;
}

AttributeDef Message(const char* name, const char* shortName)
{
    return Plain(MFn::kMessageAttribute, name, shortName);
}

AttributeDef Typed(const char* name, const char* shortName, MFnData::Type type)
{
    AttributeDef def = Plain(MFn::kTypedAttribute, name, shortName);
    def.dataType = type;
    return def;
}

AttributeDef Generic(const char* name, const char* shortName)
{
    return Plain(MFn::kGenericAttribute, name, shortName);
}

AttributeDef Colour(const char* name, const char* shortName, const MVector& start)
{
    // Apart from the suffixes, only the isColour flag sets this apart from Float3.
    AttributeDef def = Triple(Float, "RGB", name, shortName, start);
    def.isColour = true;
    return def;
}

AttributeDef Float3(const char* name, const char* shortName, const MVector& start)
{
    return Triple(Float, "XYZ", name, shortName, start);
}

AttributeDef Double3(const char* name, const char* shortName, const MVector& start)
{
    return Triple(Double, "XYZ", name, shortName, start);
}

AttributeDef Angle3(const char* name, const char* shortName, const MVector& start)
{
    return Triple(Angle, "XYZ", name, shortName, start);
}

AttributeDef Distance3(const char* name, const char* shortName, const MVector& start)
{
    return Triple(Distance, "XYZ", name, shortName, start);
}

// Joins two or three children into one numeric attribute. The type comes from the first child
// alone, so the children should be alike.
AttributeDef Tuple(const char* name, const char* shortName, std::vector<AttributeDef> children)
{
    if (children.size() != 2 && children.size() != 3)
        throw std::invalid_argument(std::string(name) + " needs two or three children");

    // Each type of number is followed by its pair and its triple. Angles and distances are doubles.
    const MFnNumericData::Type childType = children.front().numericType;
    const int single = childType == MFnNumericData::kInvalid ? MFnNumericData::kDouble : childType;
    // Relies on the enum's order: three kFloat children give kFloat + 2, which is k3Float, and
    // three angles give k3Double.
    const auto type = static_cast<MFnNumericData::Type>(single + static_cast<int>(children.size()) - 1);

    // The start of 0 is a filler, since the children carry their own.
    AttributeDef def = Numeric(type, name, shortName, 0.0);
    def.children = std::move(children);
    return def;
}

// Unlike Tuple, this takes any number of children of mixed types and has no numeric type.
AttributeDef Compound(const char* name, const char* shortName, std::vector<AttributeDef> children)
{
    AttributeDef def = Plain(MFn::kCompoundAttribute, name, shortName);
    def.children = std::move(children);
    return def;
}

} // namespace attr

// Tuple marks its result as a plain kNumericAttribute, so the kind for a pair or triple is looked
// up from the numeric type. Single numbers are not in the table and keep the kind they were
// defined with.
MFn::Type Attribute::Kind() const
{
    constexpr std::pair<MFnNumericData::Type, MFn::Type> kTupleKinds[] = {
        {MFnNumericData::k2Short, MFn::kAttribute2Short},   {MFnNumericData::k3Short, MFn::kAttribute3Short},
        {MFnNumericData::k2Int, MFn::kAttribute2Int},       {MFnNumericData::k3Int, MFn::kAttribute3Int},
        {MFnNumericData::k2Float, MFn::kAttribute2Float},   {MFnNumericData::k3Float, MFn::kAttribute3Float},
        {MFnNumericData::k2Double, MFn::kAttribute2Double}, {MFnNumericData::k3Double, MFn::kAttribute3Double},
    };
    for (const auto& [numericType, kind] : kTupleKinds)
    {
        if (numericType == def.numericType)
            return kind;
    }
    return def.kind;
}

bool Attribute::IsNumber() const
{
    // The range in MFn::Type spans numeric, angle, distance, time and enum attributes. Tuples lie
    // in it as well, and the test for children keeps them out.
    return children.empty() && def.kind >= MFn::kNumericAttribute && def.kind <= MFn::kUnitAttribute;
}

double Attribute::Fit(double number) const
{
    switch (def.numericType)
    {
    case MFnNumericData::kBoolean:
        return number != 0.0;
    case MFnNumericData::kShort:
    case MFnNumericData::kInt:
        return Whole(number);
    case MFnNumericData::kFloat:
        return static_cast<float>(number);
    default:
        // Enums have no numeric type, so they are told by their kind; doubles, angles, distances
        // and times pass unchanged.
        return def.kind == MFn::kEnumAttribute ? Whole(number) : number;
    }
}

void AttributeList::Add(const AttributeDef& def, bool isDynamic)
{
    // The position is the index of the plug in Node::PlugOf, so only top-level attributes are
    // counted: a triple and then a bool get 0 and 1. The count goes up only once Append has
    // succeeded.
    Append(def, isDynamic).position = m_topLevelCount;
    ++m_topLevelCount;
}

const Attribute* AttributeList::Find(std::string_view name) const
{
    const auto found = m_byName.find(name);
    return found == m_byName.end() ? nullptr : found->second;
}

Attribute& AttributeList::Append(const AttributeDef& def, bool isDynamic)
{
    // An empty short name finds nothing, because the long name takes its place before anything is
    // entered.
    if (Find(def.name) || Find(def.shortName))
        throw std::invalid_argument("a name of the attribute " + def.name + " is taken");

    // Each Attribute has its own allocation, so the pointers kept in m_byName, parent and children
    // hold while m_all grows. Shared ownership keeps them good in a copied list too, such as the
    // one Node::Add makes.
    Attribute& attribute = *m_all.emplace_back(std::make_shared<Attribute>());
    attribute.def = def;
    attribute.isDynamic = isDynamic;
    if (def.shortName.empty())
        attribute.def.shortName = def.name;
    m_byName.emplace(attribute.def.name, &attribute);
    // When both names are the same this does nothing.
    m_byName.emplace(attribute.def.shortName, &attribute);

    for (const AttributeDef& childDef : def.children)
    {
        // Children go into the same name table, so their names must be unique in the whole list,
        // not just within the parent.
        Attribute& child = Append(childDef, isDynamic);
        child.parent = &attribute;
        child.position = attribute.children.size();
        attribute.children.push_back(&child);
    }
    return attribute;
}

} // namespace host
