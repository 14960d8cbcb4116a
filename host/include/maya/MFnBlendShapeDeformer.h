#pragma once

#include <maya/MFnDependencyNode.h>
#include <maya/MIntArray.h>
#include <maya/MObjectArray.h>

/// The targets of a blend shape, each under the logical index of its weight.
class MFnBlendShapeDeformer : public MFnDependencyNode
{
public:
    MFnBlendShapeDeformer() { Serve("MFnBlendShapeDeformer", MFn::kBlendShape); }
    MFnBlendShapeDeformer(const MObject& object, MStatus* status = nullptr) : MFnBlendShapeDeformer()
    {
        Attach(object, status);
    }

    MStatus getBaseObjects(MObjectArray& shapes) const;
    /// Fails when the target's shape has been deleted.
    MStatus getTargets(MObject base, int weightIndex, MObjectArray& targets) const;

    MStatus weightIndexList(MIntArray& indices) const;
    float weight(unsigned index, MStatus* status = nullptr) const;
    MStatus setWeight(unsigned index, float weight);
};
