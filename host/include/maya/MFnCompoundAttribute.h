/*
 * Counts the children of a compound attribute and hands out each by index, as an MObject that
 * needs a function set of its own.
 */
#pragma once

#include <maya/MFnAttribute.h>

/// An attribute made of others.
class MFnCompoundAttribute : public MFnAttribute
{
public:
    MFnCompoundAttribute() { Serve("MFnCompoundAttribute", MFn::kCompoundAttribute); }
    MFnCompoundAttribute(const MObject& object, MStatus* status = nullptr) : MFnCompoundAttribute()
    {
        Attach(object, status);
    }

    unsigned numChildren(MStatus* status = nullptr) const;
    MObject child(unsigned index, MStatus* status = nullptr) const;
};
