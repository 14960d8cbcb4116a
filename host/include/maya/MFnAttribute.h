/*
 * Describes an attribute itself, as opposed to its value on one node, which an MPlug stands for.
 */
#pragma once

#include <maya/MFnBase.h>

/// The description of an attribute.
class MFnAttribute : public MFnBase
{
public:
    MFnAttribute() { Serve("MFnAttribute", MFn::kAttribute); }
    MFnAttribute(const MObject& object, MStatus* status = nullptr) : MFnAttribute() { Attach(object, status); }

    // Takes no status, so a caller learns whether an attribute is attached from the constructor or
    // setObject.
    MString name() const;
    MObject parent(MStatus* status = nullptr) const;
    bool isArray(MStatus* status = nullptr) const;
    bool isDynamic(MStatus* status = nullptr) const;
    bool isUsedAsColor(MStatus* status = nullptr) const;
};
