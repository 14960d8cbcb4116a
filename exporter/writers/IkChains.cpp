#include "writers/IkChains.h"

#include "output/LineWriters.h"
#include "scene/ExportContext.h"
#include "scene/RestPose.h"
#include "support/Graph.h"
#include "support/PlugValues.h"
#include "writers/NodeChunk.h"

#include <maya/MDagPath.h>
#include <maya/MFloatVector.h>
#include <maya/MFnIkHandle.h>
#include <maya/MFnIkSolver.h>

#include <algorithm>

namespace ZVK
{
namespace
{

/// What is known of an IK handle. Whatever could not be read is 0.
struct IkChainRecord
{
    MObject handle;
    std::vector<u32> chain; ///< from the start joint down to the end
    u32 poleConstraint = 0; ///< the id of the constraint's target, not its own
    MFloatVector poleVector;
    u32 priority = 0;
    u32 maxIterations = 0;
    float weight = 0;
    float poweight = 0;
    float tolerance = 0;
    i32 stickiness = 0;
};

/// The first node of the kind that feeds the attribute, or a null object. False after a failure, which is shown.
bool FindSource(const MObject& node, const char* attribute, MFn::Type kind, MObject& source)
{
    MStatus status;
    const MPlug plug = MFnDependencyNode(node).findPlug(attribute, &status);
    if (!Check(status))
        return false;
    const std::vector<MObject> sources = ConnectedNodes(plug, Side::kSource, &status);
    const auto found = std::ranges::find_if(sources, [kind](const MObject& other) { return other.hasFn(kind); });
    source = found != sources.end() ? *found : MObject();
    return Check(status);
}

bool ReadPole(IkChainRecord& record)
{
    const MFnDependencyNode handle(record.handle);
    MObject constraint;
    if (!ReadPlug(handle, "poleVectorX", record.poleVector.x) ||
        !ReadPlug(handle, "poleVectorY", record.poleVector.y) ||
        !ReadPlug(handle, "poleVectorZ", record.poleVector.z) ||
        !FindSource(record.handle, "poleVectorX", MFn::kPoleVectorConstraint, constraint))
        return false;
    if (constraint.isNull())
        return true;

    // A constraint is also connected to the chain that it acts on, and by its weights to itself.
    MStatus status;
    const std::vector<MObject> neighbours = ConnectedNodes(constraint, Side::kEither, &status);
    const auto target = std::ranges::find_if(neighbours, [&](const MObject& node) {
        return node != constraint && node.hasFn(MFn::kTransform) &&
               !HasAnyFn(node, {MFn::kJoint, MFn::kIkHandle, MFn::kIkEffector});
    });
    if (target != neighbours.end())
        record.poleConstraint = IdForNode(*target);
    return Check(status);
}

bool ReadSettings(IkChainRecord& record, MFnIkHandle& handle)
{
    MObject solverNode;
    if (!Ask(handle, &MFnIkHandle::solver, solverNode))
        return false;
    MStatus status;
    MFnIkSolver solver(solverNode, &status);
    return Check(status) && Ask(solver, &MFnIkSolver::maxIterations, record.maxIterations) &&
           Ask(solver, &MFnIkSolver::tolerance, record.tolerance) &&
           Ask(handle, &MFnIkHandle::priority, record.priority) && Ask(handle, &MFnIkHandle::weight, record.weight) &&
           Ask(handle, &MFnIkHandle::poWeight, record.poweight) &&
           Ask(handle, &MFnIkHandle::stickiness, record.stickiness);
}

/// False, with nothing appended, when the end is not below the start. Climbing visits only the end's ancestors.
bool CollectChainJoints(std::vector<u32>& chain, const MObject& start, const MObject& end)
{
    const auto leadsToStart = [&](const MObject& parent) { return CollectChainJoints(chain, start, parent); };
    if (end != start && std::ranges::none_of(Parents(end), leadsToStart))
        return false;
    chain.push_back(IdForNode(end));
    return true;
}

/// Stops at the first failure, which is shown.
bool ReadIkHandle(IkChainRecord& record, const MObject& node)
{
    record.handle = node;
    MStatus status;
    MFnIkHandle handle(node, &status);
    MDagPath start;
    MDagPath effector;
    MObject endJoint;
    return Check(status) && Check(handle.getStartJoint(start)) && Check(handle.getEffector(effector)) &&
           FindSource(effector.node(), "tx", MFn::kTransform, endJoint) && ReadPole(record) &&
           ReadSettings(record, handle) &&
           CollectChainJoints(record.chain, start.node(), endJoint.isNull() ? effector.node() : endJoint);
}

bool WriteIkChain(ExportStream& out, const IkChainRecord& record)
{
    MDagPath path;
    MStatus status = MFnDagNode(record.handle).getPath(path);
    if (status)
        path.partialPathName(&status);
    if (!Check(status))
        return false;

    const std::string name = IkChainName(record.handle);
    out << "IK_CHAIN " << name << "\n{\n";
    IndentIn(out);
    // The export of a selection has not met the chain before.
    WriteChunkIdLine(out, GetExportContext()->AcquireId(name));
    WriteLine(out, "handle", IdForNode(record.handle));
    WriteIntLine(out, "priority", static_cast<i32>(record.priority));
    WriteLine(out, "max_iterations", record.maxIterations);
    WriteFloatLine(out, "weight", record.weight);
    WriteFloatLine(out, "poweight", record.poweight);
    WriteFloatLine(out, "tolerance", record.tolerance);
    WriteIntLine(out, "stickiness", record.stickiness);
    WriteFloat3Line(out, "pole_vector", record.poleVector);
    WriteLine(out, "pole_constraint", record.poleConstraint);
    WriteLine(out, "chain", record.chain.size());
    out << "\n\t\t";
    for (const u32 id : record.chain)
        out << id << ' ';
    out << '\n';
    return WriteNodeFooter(out, record.handle);
}

} // namespace

bool ExportIkChains(ExportStream& out)
{
    for (const MObject& handle : SceneNodes(MFn::kIkHandle))
    {
        // A handle that is only partly set up still gets its chunk.
        IkChainRecord record;
        ReadIkHandle(record, handle);
        if (!WriteIkChain(out, record))
            return false;
    }
    return EnableIkSolvers();
}

} // namespace ZVK
