/*
 * Reports what numbers an attribute holds in the codes of MFnNumericData::Type, which carry the
 * count too: k3Float is three floats.
 */
#pragma once

#include <maya/MFnAttribute.h>
#include <maya/MFnNumericData.h>

/// An attribute of one to three plain numbers.
class MFnNumericAttribute : public MFnAttribute
{
public:
    MFnNumericAttribute() { Serve("MFnNumericAttribute", MFn::kNumericAttribute); }
    MFnNumericAttribute(const MObject& object, MStatus* status = nullptr) : MFnNumericAttribute()
    {
        Attach(object, status);
    }

    MFnNumericData::Type unitType(MStatus* status = nullptr) const;
};
