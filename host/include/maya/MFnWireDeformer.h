#pragma once

#include <maya/MFnDependencyNode.h>
#include <maya/MObjectArray.h>

/// The curves of a wire deformer and what they deform.
class MFnWireDeformer : public MFnDependencyNode
{
public:
    MFnWireDeformer() { Serve("MFnWireDeformer", MFn::kWire); }
    MFnWireDeformer(const MObject& object, MStatus* status = nullptr) : MFnWireDeformer() { Attach(object, status); }

    MStatus getAffectedGeometry(MObjectArray& shapes) const;
    /// The wires are the curves that feed the elements of "deformedWire".
    unsigned numWires(MStatus* status = nullptr) const;
    MObject wire(unsigned index, MStatus* status = nullptr) const;
    float wireDropOffDistance(unsigned index, MStatus* status = nullptr) const;
    float wireScale(unsigned index, MStatus* status = nullptr) const;

    float crossingEffect(MStatus* status = nullptr) const;
    float localIntensity(MStatus* status = nullptr) const;
    float rotation(MStatus* status = nullptr) const;
};
