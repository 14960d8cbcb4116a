/*
 * Reads a solver node's iteration cap and tolerance through const queries; the node is a plain
 * dependency node, without DAG access.
 */
#pragma once

#include <maya/MFnDependencyNode.h>

/// When a solver stops.
class MFnIkSolver : public MFnDependencyNode
{
public:
    MFnIkSolver() { Serve("MFnIkSolver", MFn::kIkSolver); }
    MFnIkSolver(const MObject& object, MStatus* status = nullptr) : MFnIkSolver() { Attach(object, status); }

    unsigned maxIterations(MStatus* status = nullptr) const;
    double tolerance(MStatus* status = nullptr) const;
};
