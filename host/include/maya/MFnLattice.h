#pragma once

#include <maya/MFnDagNode.h>

/// The grid of points that drives a lattice deformer.
class MFnLattice : public MFnDagNode
{
public:
    MFnLattice() { Serve("MFnLattice", MFn::kLattice); }
    MFnLattice(const MObject& object, MStatus* status = nullptr) : MFnLattice() { Attach(object, status); }

    MStatus getDivisions(unsigned& s, unsigned& t, unsigned& u);
};
