/*
 * Adds the minimum distance of a Newton field to the queries inherited from MFnField.
 */
#pragma once

#include <maya/MFnField.h>

/// A field that attracts.
class MFnNewtonField : public MFnField
{
public:
    MFnNewtonField() { Serve("MFnNewtonField", MFn::kNewton); }
    MFnNewtonField(const MObject& object, MStatus* status = nullptr) : MFnNewtonField() { Attach(object, status); }

    double minDistance(MStatus* status = nullptr) const;
};
