/*
 * Lists the attributes that were added to a node, each with the AttrType that the exporter has for
 * it. TypeOf decides by colour flag, then by numeric type, then by API type, and hands typed and
 * compound attributes to helpers that look at their data or children. ListDynamicAttrs turns the
 * result into a vector type for arrays. An attribute with no matching type stays in the list as
 * kNone, so callers must expect that value.
 */
#include "scene/DynamicAttributes.h"

#include "support/Messages.h"

#include <maya/MFnAttribute.h>
#include <maya/MFnCompoundAttribute.h>
#include <maya/MFnData.h>
#include <maya/MFnDependencyNode.h>
#include <maya/MFnNumericAttribute.h>
#include <maya/MFnNumericData.h>
#include <maya/MFnTypedAttribute.h>
#include <maya/MPlug.h>

namespace ZVK
{

namespace
{

// Widths are folded together: byte, char, short and long become int, and double becomes float, so
// a "double3" gives kFloat3. Unit types outside the list, such as k4Double, give none.
AttrType TypeOfNumeric(const MObject& attribute)
{
    switch (MFnNumericAttribute(attribute).unitType())
    {
    case MFnNumericData::kBoolean:
        return AttrType::kBool;
    case MFnNumericData::kByte:
    case MFnNumericData::kChar:
    case MFnNumericData::kShort:
    case MFnNumericData::kLong:
        return AttrType::kInt;
    case MFnNumericData::k2Short:
    case MFnNumericData::k2Long:
        return AttrType::kInt2;
    case MFnNumericData::k3Short:
    case MFnNumericData::k3Long:
        return AttrType::kInt3;
    case MFnNumericData::kFloat:
    case MFnNumericData::kDouble:
        return AttrType::kFloat;
    case MFnNumericData::k2Float:
    case MFnNumericData::k2Double:
        return AttrType::kFloat2;
    case MFnNumericData::k3Float:
    case MFnNumericData::k3Double:
        return AttrType::kFloat3;
    default:
        return AttrType::kNone;
    }
}

// A compound of two children is not a tuple here and gets no type, whereas a numeric "double2" is
// recognised as kFloat2 by TypeOfNumeric.
bool IsTuple(unsigned numChildren)
{
    return numChildren == 3 || numChildren == 4;
}

/// The first child speaks for all.
AttrType TypeOfTuple(unsigned numChildren, const MObject& firstChild)
{
    // Four short children give kInt4, and a float followed by two shorts gives kFloat3. Boolean or
    // byte children give none.
    switch (MFnNumericAttribute(firstChild).unitType())
    {
    case MFnNumericData::kFloat:
    case MFnNumericData::kDouble:
        return numChildren == 3 ? AttrType::kFloat3 : AttrType::kFloat4;
    case MFnNumericData::kShort:
    case MFnNumericData::kLong:
        return numChildren == 3 ? AttrType::kInt3 : AttrType::kInt4;
    default:
        return AttrType::kNone;
    }
}

AttrType TypeOfCompound(const MObject& attribute)
{
    const MFnCompoundAttribute compound(attribute);
    return IsTuple(compound.numChildren()) ? TypeOfTuple(compound.numChildren(), compound.child(0)) : AttrType::kNone;
}

/// For an attribute whose data type says nothing.
AttrType TypeFromStructure(const MObject& node, const MObject& attribute)
{
    // An attribute inside a compound gets no type by this route; only a top-level one is judged by
    // its children.
    if (!MFnAttribute(attribute).parent().isNull())
        return AttrType::kNone;

    const MPlug plug(node, attribute);
    return IsTuple(plug.numChildren()) ? TypeOfTuple(plug.numChildren(), plug.child(0).attribute()) : AttrType::kNone;
}

// Array data is one value in Maya but a vector type here, so a double array is "vector<float>"
// even when the attribute itself is no array.
AttrType TypeOfTyped(const MObject& node, const MObject& attribute)
{
    switch (MFnTypedAttribute(attribute).attrType())
    {
    case MFnData::kString:
        return AttrType::kString;
    case MFnData::kMatrix:
        return AttrType::kMatrix;
    case MFnData::kStringArray:
        return VectorOf(AttrType::kString);
    case MFnData::kDoubleArray:
        return VectorOf(AttrType::kFloat);
    case MFnData::kIntArray:
        return VectorOf(AttrType::kInt);
    case MFnData::kPointArray:
    case MFnData::kVectorArray:
        return VectorOf(AttrType::kFloat3);
    default:
        return TypeFromStructure(node, attribute);
    }
}

/// The type of one element, when the attribute is an array.
AttrType TypeOf(const MObject& node, const MObject& attribute)
{
    // Has to come first: a colour is usually three floats, and the numeric test below would make
    // it kFloat3.
    if (MFnAttribute(attribute).isUsedAsColor())
        return AttrType::kColour;
    // A "double3" or a "long2" is numeric too, although each has an API type of its own.
    if (attribute.hasFn(MFn::kNumericAttribute))
        return TypeOfNumeric(attribute);

    // Angles, distances and times are plain floats from here on, and an enum is its integer.
    switch (attribute.apiType())
    {
    case MFn::kDoubleAngleAttribute:
    case MFn::kFloatAngleAttribute:
    case MFn::kDoubleLinearAttribute:
    case MFn::kFloatLinearAttribute:
    case MFn::kTimeAttribute:
    case MFn::kUnitAttribute:
        return AttrType::kFloat;
    case MFn::kEnumAttribute:
        return AttrType::kInt;
    case MFn::kAttribute:
    case MFn::kTypedAttribute:
        return TypeOfTyped(node, attribute);
    case MFn::kCompoundAttribute:
        return TypeOfCompound(attribute);
    case MFn::kMatrixAttribute:
    case MFn::kFloatMatrixAttribute:
        return AttrType::kMatrix;
    case MFn::kMessageAttribute:
        return AttrType::kMessage;
    default:
        return AttrType::kNone;
    }
}

} // namespace

std::vector<AttrDef> ListDynamicAttrs(const MObject& node)
{
    std::vector<AttrDef> attributes;
    const MFnDependencyNode nodeFn(node);
    const unsigned count = nodeFn.attributeCount();
    for (unsigned i = 0; i < count; ++i)
    {
        const MObject attribute = nodeFn.attribute(i);
        const MFnAttribute attributeFn(attribute);
        // Built-in attributes are passed over; those added to the node are kept in the order of
        // Maya's indices.
        if (!attributeFn.isDynamic())
            continue;
        const AttrType type = TypeOf(node, attribute);
        // An array of kFloat3, 7, becomes 7 + 13 = 20, "vector<float3>". VectorOf leaves vector
        // types and kNone alone, so an array of double arrays is still "vector<float>".
        attributes.push_back({ToString(attributeFn.name()), attributeFn.isArray() ? VectorOf(type) : type});
    }
    return attributes;
}

} // namespace ZVK
