/*
 * Reports which kind of data object an attribute holds, in the codes of MFnData::Type rather than
 * those of MFnNumericData.
 */
#pragma once

#include <maya/MFnAttribute.h>
#include <maya/MFnData.h>

/// An attribute that holds a data object.
class MFnTypedAttribute : public MFnAttribute
{
public:
    MFnTypedAttribute() { Serve("MFnTypedAttribute", MFn::kTypedAttribute); }
    MFnTypedAttribute(const MObject& object, MStatus* status = nullptr) : MFnTypedAttribute()
    {
        Attach(object, status);
    }

    MFnData::Type attrType(MStatus* status = nullptr) const;
};
