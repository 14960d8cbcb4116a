/*
 * Reads the settings that a drag field has beyond those of MFnField.
 */
#pragma once

#include <maya/MFnField.h>

/// A field that brakes.
class MFnDragField : public MFnField
{
public:
    MFnDragField() { Serve("MFnDragField", MFn::kDrag); }
    MFnDragField(const MObject& object, MStatus* status = nullptr) : MFnDragField() { Attach(object, status); }

    // Matters only while useDirection is true.
    MVector direction(MStatus* status = nullptr) const;
    bool useDirection(MStatus* status = nullptr) const;
};
