#pragma once

#include <maya/MFnDependencyNode.h>
#include <maya/MObjectArray.h>

/// The deformer that moves shapes as a lattice differs from its base.
class MFnLatticeDeformer : public MFnDependencyNode
{
public:
    MFnLatticeDeformer() { Serve("MFnLatticeDeformer", MFn::kFFD); }
    MFnLatticeDeformer(const MObject& object, MStatus* status = nullptr) : MFnLatticeDeformer()
    {
        Attach(object, status);
    }

    MStatus getAffectedGeometry(MObjectArray& shapes);
    /// These fail when the lattice is not connected.
    MObject baseLattice(MStatus* status = nullptr);
    MObject deformLattice(MStatus* status = nullptr);
};
