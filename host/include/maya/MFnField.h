/*
 * Reads the strength, falloff and reach that fields of every kind have, as the base of the
 * function sets for single kinds.
 */
#pragma once

#include <maya/MFnDagNode.h>

/// What all fields share.
class MFnField : public MFnDagNode
{
public:
    MFnField() { Serve("MFnField", MFn::kField); }
    // An MObject carries no path; to work on one instance of the field, call setObject with its
    // MDagPath.
    MFnField(const MObject& object, MStatus* status = nullptr) : MFnField() { Attach(object, status); }

    double magnitude(MStatus* status = nullptr) const;
    double attenuation(MStatus* status = nullptr) const;
    // Limits the field only while useMaxDistance is true.
    double maxDistance(MStatus* status = nullptr) const;
    bool useMaxDistance(MStatus* status = nullptr) const;
    bool perVertex(MStatus* status = nullptr) const;
};
