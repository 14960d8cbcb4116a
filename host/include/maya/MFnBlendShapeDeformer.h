#pragma once

#include <maya/MFnDependencyNode.h>
#include <maya/MIntArray.h>
#include <maya/MObjectArray.h>

/// The targets of a blend shape. Each base has its own under the logical index of a weight that the bases share: the
/// target at full weight and those in between.
class MFnBlendShapeDeformer : public MFnDependencyNode
{
public:
    MFnBlendShapeDeformer() { Serve("MFnBlendShapeDeformer", MFn::kBlendShape); }
    MFnBlendShapeDeformer(const MObject& object, MStatus* status = nullptr) : MFnBlendShapeDeformer()
    {
        Attach(object, status);
    }

    MStatus getBaseObjects(MObjectArray& shapes) const;
    /// Those of the base at the weight, in the order of their items: the targets in between before that at full
    /// weight. Fails when the shapes of all of them have been deleted.
    MStatus getTargets(MObject base, int weightIndex, MObjectArray& targets) const;

    MStatus weightIndexList(MIntArray& indices) const;
    float weight(unsigned index, MStatus* status = nullptr) const;
    MStatus setWeight(unsigned index, float weight);
};
