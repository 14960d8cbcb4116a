/*
 * Turns a Maya constraint node into a text chunk: a header, the transform body, the targets, the
 * attributes of its kind and a footer. A table maps each supported API type to a keyword and to
 * the attribute lines that follow, and the exporter and the query about scaling both work from
 * that table. The list of targets likewise has one reader, which serves the chunk and the function
 * that counts targets, so the two agree. A failed step returns false and leaves what has been
 * written so far in the stream.
 */
#include "writers/Constraints.h"

#include "output/LineWriters.h"
#include "scene/ExportContext.h"
#include "scene/WorldScale.h"
#include "support/Graph.h"
#include "support/PlugValues.h"
#include "writers/NodeChunk.h"
#include "writers/TransformBody.h"

#include <maya/MFnDagNode.h>
#include <maya/MFnMatrixData.h>
#include <maya/MMatrix.h>

#include <algorithm>

namespace ZVK
{
namespace
{

// A row of the table below. Rows that name no lines, such as the one for GEOMETRY_CONSTRAINT, get
// an empty list and write just the common part.
struct ConstraintKind
{
    MFn::Type kind = MFn::kInvalid;
    const char* keyword = "";
    std::vector<PlugLine> lines = {};
};

constexpr PlugLine kAimVector = {"aim_vector", "a", PlugLine::kFloat3};
constexpr PlugLine kUpVector = {"up_vector", "u", PlugLine::kFloat3};
/// Angles or factors, which no scale changes.
constexpr PlugLine kOffset = {"offset", "o", PlugLine::kFloat3};
// Shares its keyword and attribute name with kOffset and differs in its kind alone. That kind has
// the value multiplied by the world scale, and ConstraintScaleAxis looks for it to tell a distance
// from an angle or a factor.
constexpr PlugLine kDistanceOffset = {"offset", "o", PlugLine::kScaledFloat3};

// Rows are matched by exact API type. The order within a row is the order of the lines in the
// chunk.
const ConstraintKind kConstraintKinds[] = {
    {MFn::kAimConstraint, "AIM_CONSTRAINT", {kAimVector, kUpVector, kOffset}},
    {MFn::kLookAt,
     "LOOK_AT_CONSTRAINT",
     {kAimVector, kUpVector, kOffset, {"distance_between", "db"}, {"twist", "tws"}}},
    {MFn::kGeometryConstraint, "GEOMETRY_CONSTRAINT"},
    {MFn::kNormalConstraint, "NORMAL_CONSTRAINT", {kAimVector, kUpVector}},
    {MFn::kOrientConstraint, "ORIENT_CONSTRAINT", {kOffset}},
    {MFn::kPointConstraint, "POINT_CONSTRAINT", {kDistanceOffset}},
    {MFn::kParentConstraint, "PARENT_CONSTRAINT"},
    {MFn::kPoleVectorConstraint, "POLE_VECTOR_CONSTRAINT", {kDistanceOffset}},
    {MFn::kScaleConstraint, "SCALE_CONSTRAINT", {kOffset}},
    {MFn::kTangentConstraint, "TANGENT_CONSTRAINT", {kAimVector, kUpVector}},
};

// One line of the chunk's target list. The weight stays 1 when the element has no "tw" child to
// read it from.
struct ConstraintTarget
{
    MObject node;
    std::string weightName;
    float weight = 1;
};
using ConstraintTargets = std::vector<ConstraintTarget>;

/// The transform or shape that an element of "target" follows; a null object for none.
MObject FindTargetNode(const MPlug& element, MStatus& status)
{
    // "tpm" is tried first and "tgm" takes over when the element has no such child. A failed
    // lookup also ends in a null object, so the caller has to look at the status to tell an error
    // from an element without a target.
    MPlug input = FindTargetChild(element, "tpm", &status);
    if (status && input.isNull())
        input = FindTargetChild(element, "tgm", &status);
    if (input.isNull())
        return {};
    const std::vector<MObject> nodes = ConnectedNodes(input, Side::kEither, &status);
    return nodes.empty() ? MObject() : nodes.front();
}

/// An element that follows nothing ends the list, since animated weights go by their position in it.
bool ReadConstraintTargets(const MObject& constraint, ConstraintTargets& targets)
{
    MStatus status;
    const MPlug array = MFnDependencyNode(constraint).findPlug("target", &status);
    // If "target" was not found, the loop runs over an empty list and the failed status survives
    // to the Check at the end.
    for (const MPlug& element : status ? Elements(array, &status) : std::vector<MPlug>())
    {
        if (!status)
            break;
        ConstraintTarget target;
        target.node = FindTargetNode(element, status);
        // With elements 0, 1 and 2, of which 1 is not connected, the list holds element 0 alone. A
        // status that failed in the lookup also leaves through here and makes the function return
        // false.
        if (target.node.isNull())
            break;
        // The suffix is the logical index, not the position in the list: a target named hand at
        // logical index 2 gives "handW2".
        target.weightName = NodeName(target.node) + 'W' + NumberToString(element.logicalIndex());
        if (const MPlug weight = FindTargetChild(element, "tw", &status); !weight.isNull())
            status = weight.getValue(target.weight);
        targets.push_back(std::move(target));
    }
    return Check(status);
}

// Finds what the constraint drives through the node connected to its
// "constraintParentInverseMatrix". False covers both an error and a plug with no connection; the
// caller treats the two alike and warns.
bool FindConstrainedTransform(const MObject& constraint, MObject& affected)
{
    MStatus status;
    const MPlug plug = MFnDependencyNode(constraint).findPlug("constraintParentInverseMatrix", &status);
    if (!Check(status))
        return false;
    const std::vector<MObject> nodes = ConnectedNodes(plug, Side::kEither, &status);
    if (!Check(status) || nodes.empty())
        return false;
    affected = nodes.front();
    return true;
}

void WarnOfIdleConstraint(const MObject& constraint)
{
    const std::string name = '"' + NodeName(constraint) + '"';
    ShowWarning("the constraint node " + name +
                " does not affect any transforms. You might want to take a closer look at it!\n"
                "\tTo inspect the node, run the following mel command and take a look in the hypergraph\n\n"
                "\t\tselect -r " +
                name + "\n\n");
}

// Writes the part that the kinds share. A constraint whose targets can't be read is still written,
// with "num_targets" 0 and nothing affected, and so is one that drives no transform.
bool WriteConstraintCommon(ExportStream& out, const MObject& node, const ExportContext& context)
{
    if (!WriteTransformBody(out, node, context))
        return false;

    ConstraintTargets targets;
    MObject affected;
    // A failed read may leave some targets in the list. They are dropped so that the count matches
    // what CountConstraintTargets gives for the same node, which is 0.
    if (!ReadConstraintTargets(node, targets))
        targets.clear();
    else if (!FindConstrainedTransform(node, affected))
        WarnOfIdleConstraint(node);

    WriteLine(out, "affected", context.IdForNode(affected));
    WriteLine(out, "num_targets", targets.size());
    for (const ConstraintTarget& target : targets)
        out << "\t\t" << context.IdForNode(target.node) << ' ' << target.weightName << ' ' << target.weight << '\n';
    return true;
}

// Writes the matrix held by "ps". ExportConstraint calls this for pole vector constraints alone,
// and a matrix that can't be read fails the whole chunk.
bool WritePivotSpace(ExportStream& out, const MFnDependencyNode& constraint)
{
    MObject data;
    if (!ReadPlug(constraint, "ps", data))
        return false;
    MStatus status;
    const MFnMatrixData matrixData(data, &status);
    if (!Check(status))
        return false;
    const MMatrix& matrix = matrixData.matrix(&status);
    if (!Check(status))
        return false;
    WriteMatrixLines(out, "pivot_space", matrix);
    return true;
}

/// Null for a node of no kind in the table.
const ConstraintKind* FindConstraintKind(const MObject& node)
{
    // On a miss the search returns the end of the array, which must not be dereferenced, hence the
    // conversion to null.
    const ConstraintKind* row = std::ranges::find(kConstraintKinds, node.apiType(), &ConstraintKind::kind);
    return row != std::end(kConstraintKinds) ? row : nullptr;
}

} // namespace

bool ExportConstraint(ExportStream& out, const MObject& node, const ExportContext& context)
{
    const ConstraintKind* row = FindConstraintKind(node);
    // The order matters: the kind is settled before anything is written, so a node of another kind
    // leaves the stream untouched.
    if (!row || !WriteNodeHeader(out, node, row->keyword) || !WriteConstraintCommon(out, node, context))
        return false;

    MStatus status;
    const MFnDagNode constraint(node, &status);
    if (!Check(status))
        return false;
    AxisScale scale = GetWorldScale(node);
    WritePlugLines(out, constraint, row->lines, 1, &scale);
    if (row->kind == MFn::kPoleVectorConstraint && !WritePivotSpace(out, constraint))
        return false;
    return WriteNodeFooter(out, node);
}

ScaleAxis ConstraintScaleAxis(const MObject& constraint, std::string_view key)
{
    // The key alone can't decide, as both sorts of offset are called "offset". On a point
    // constraint the row holds a scaled line and the answer is kEach; on an orient constraint the
    // same key gives kNone.
    if (key != kDistanceOffset.key)
        return ScaleAxis::kNone;
    const ConstraintKind* row = FindConstraintKind(constraint);
    const auto isScaled = [](const PlugLine& line) { return line.kind == kDistanceOffset.kind; };
    return row && std::ranges::any_of(row->lines, isScaled) ? ScaleAxis::kEach : ScaleAxis::kNone;
}

std::size_t CountConstraintTargets(const MObject& constraint)
{
    ConstraintTargets targets;
    return ReadConstraintTargets(constraint, targets) ? targets.size() : 0;
}

} // namespace ZVK
