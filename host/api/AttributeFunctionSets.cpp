/*
 * Implements the attribute and data function sets as lookups on the attached object. AttributeOf
 * and ValueOf do the shared work: they resolve the object to the wanted type, let Begin settle the
 * status, and return either what they found or an empty default, so the methods can read from it
 * without a null test. A failure therefore looks like an empty result, and only the status tells
 * the two apart.
 */
#include <host/Call.h>
#include <maya/MFnCompoundAttribute.h>
#include <maya/MFnDoubleArrayData.h>
#include <maya/MFnIntArrayData.h>
#include <maya/MFnMatrixData.h>
#include <maya/MFnNumericAttribute.h>
#include <maya/MFnPointArrayData.h>
#include <maya/MFnStringArrayData.h>
#include <maya/MFnTypedAttribute.h>
#include <maya/MFnVectorArrayData.h>

using namespace host;

namespace
{

/// The attached attribute; after a failure, one that is empty in every respect.
const Attribute& AttributeOf(const char* call, const MFnBase& functionSet, MStatus* status)
{
    // Static because the function returns a reference, which has to outlive the call.
    static const Attribute none;
    // The cast gives null for an object that isn't an attribute. Begin is told so, and the pointer
    // is followed only if Begin returns true.
    const auto* attribute = dynamic_cast<const Attribute*>(Object::Of(functionSet.object()));
    return Begin(call, functionSet.object(), status, attribute != nullptr) ? *attribute : none;
}

/// The attached data; after a failure, an empty value.
template <class T>
const T& ValueOf(const char* call, const MFnBase& functionSet, MStatus* status)
{
    static const T none;
    const T* value = DataOf<T>(functionSet.object());
    return Begin(call, functionSet.object(), status, value != nullptr) ? *value : none;
}

} // namespace

MString MFnAttribute::name() const
{
    // No status is passed on, so a failure shows only as an empty name.
    return ToMString(AttributeOf("MFnAttribute::name", *this, nullptr).def.name);
}

MObject MFnAttribute::parent(MStatus* status) const
{
    // Null both for an attribute outside a compound and after a failure.
    const Attribute* compound = AttributeOf("MFnAttribute::parent", *this, status).parent;
    return compound ? MObject(*compound) : MObject();
}

bool MFnAttribute::isArray(MStatus* status) const
{
    return AttributeOf("MFnAttribute::isArray", *this, status).def.isArray;
}

bool MFnAttribute::isDynamic(MStatus* status) const
{
    return AttributeOf("MFnAttribute::isDynamic", *this, status).isDynamic;
}

bool MFnAttribute::isUsedAsColor(MStatus* status) const
{
    return AttributeOf("MFnAttribute::isUsedAsColor", *this, status).def.isColour;
}

MFnNumericData::Type MFnNumericAttribute::unitType(MStatus* status) const
{
    return AttributeOf("MFnNumericAttribute::unitType", *this, status).def.numericType;
}

MFnData::Type MFnTypedAttribute::attrType(MStatus* status) const
{
    return AttributeOf("MFnTypedAttribute::attrType", *this, status).def.dataType;
}

unsigned MFnCompoundAttribute::numChildren(MStatus* status) const
{
    return static_cast<unsigned>(AttributeOf("MFnCompoundAttribute::numChildren", *this, status).children.size());
}

MObject MFnCompoundAttribute::child(unsigned index, MStatus* status) const
{
    const std::vector<const Attribute*>& children = AttributeOf("MFnCompoundAttribute::child", *this, status).children;
    // The test for an empty list comes first, so after a failure Require isn't reached and the
    // status stays as AttributeOf left it. With three children, index 2 is the last accepted and 3
    // gives a null object.
    return !children.empty() && Require(status, index < children.size()) ? MObject(*children[index]) : MObject();
}

MStatus MFnNumericData::getData(float& first, float& second, float& third) const
{
    MStatus status;
    const auto& numbers = ValueOf<std::vector<double>>("MFnNumericData::getData", *this, &status);
    // Exactly three numbers are needed; with any other count the caller's floats stay as they
    // were.
    if (status && Require(&status, numbers.size() == 3))
    {
        first = static_cast<float>(numbers[0]);
        second = static_cast<float>(numbers[1]);
        third = static_cast<float>(numbers[2]);
    }
    return status;
}

const MMatrix& MFnMatrixData::matrix(MStatus* status) const
{
    // The reference leads to the data's own matrix, or to the shared default after a failure, so a
    // caller that needs the matrix for longer than the data lives has to copy it.
    return ValueOf<MMatrix>("MFnMatrixData::matrix", *this, status);
}

MStringArray MFnStringArrayData::array(MStatus* status) const
{
    return ValueOf<MStringArray>("MFnStringArrayData::array", *this, status);
}

MDoubleArray MFnDoubleArrayData::array(MStatus* status) const
{
    return ValueOf<MDoubleArray>("MFnDoubleArrayData::array", *this, status);
}

MIntArray MFnIntArrayData::array(MStatus* status) const
{
    return ValueOf<MIntArray>("MFnIntArrayData::array", *this, status);
}

MPointArray MFnPointArrayData::array(MStatus* status) const
{
    return ValueOf<MPointArray>("MFnPointArrayData::array", *this, status);
}

MVectorArray MFnVectorArrayData::array(MStatus* status) const
{
    return ValueOf<MVectorArray>("MFnVectorArrayData::array", *this, status);
}
