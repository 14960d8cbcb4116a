/*
 * Answers queries on IK handles and solvers from the attached node. Plain settings are read
 * straight from attributes, while the start joint, the effector and the solver are found by
 * following an attribute's incoming connection to its source node. A missing connection is
 * reported as a failure.
 */
#include <host/Call.h>
#include <maya/MFnIkHandle.h>
#include <maya/MFnIkSolver.h>

using namespace host;

namespace
{

// Without a source the caller's path is overwritten with an empty one, so a stale joint or
// effector can't be mistaken for the answer.
MStatus GetSourcePath(const char* call, const MFnBase& functionSet, std::string_view attribute, MDagPath& path)
{
    return Perform(call, functionSet, [&](Node& handle) {
        const Node* source = handle[attribute].SourceNode();
        path = source ? source->Path() : MDagPath();
        return source ? MS::kSuccess : MS::kFailure;
    });
}

} // namespace

MStatus MFnIkHandle::getStartJoint(MDagPath& joint) const
{
    return GetSourcePath("MFnIkHandle::getStartJoint", *this, "startJoint", joint);
}

MStatus MFnIkHandle::getEffector(MDagPath& effector) const
{
    return GetSourcePath("MFnIkHandle::getEffector", *this, "endEffector", effector);
}

MObject MFnIkHandle::solver(MStatus* status) const
{
    // The lambda returns the object itself, so it captures the status pointer to report a missing
    // solver separately. The source is dereferenced only when Report's result is true.
    return Query("MFnIkHandle::solver", *this, status, [status](Node& handle) {
        const Node* source = handle["ikSolver"].SourceNode();
        return Report(status, source ? MS::kSuccess : MS::kFailure) ? MObject(*source) : MObject();
    });
}

unsigned MFnIkHandle::priority(MStatus* status) const
{
    return QueryAttribute<unsigned>("MFnIkHandle::priority", *this, status, "priority");
}

double MFnIkHandle::weight(MStatus* status) const
{
    return QueryAttribute<double>("MFnIkHandle::weight", *this, status, "weight");
}

double MFnIkHandle::poWeight(MStatus* status) const
{
    return QueryAttribute<double>("MFnIkHandle::poWeight", *this, status, "poWeight");
}

MFnIkHandle::Stickiness MFnIkHandle::stickiness(MStatus* status) const
{
    return QueryAttribute<Stickiness>("MFnIkHandle::stickiness", *this, status, "stickiness");
}

unsigned MFnIkSolver::maxIterations(MStatus* status) const
{
    return QueryAttribute<unsigned>("MFnIkSolver::maxIterations", *this, status, "maxIterations");
}

double MFnIkSolver::tolerance(MStatus* status) const
{
    return QueryAttribute<double>("MFnIkSolver::tolerance", *this, status, "tolerance");
}
