/*
 * Builds IK handles and pole vector constraints from connected nodes. AddPoleVector finds the
 * start joint through the handle's startJoint connection, so the handle has to be wired as
 * AddIkHandle does it.
 */
#include <host/Rigging.h>

namespace host
{

Node& AddIkHandle(const std::string& name, Node& startJoint, Node& endJoint, Node* parent)
{
    // The effector shares the end joint's parent, so copying the translation is enough to keep it
    // on the joint.
    Node& effector = AddNode("ikEffector", name + "Effector", &ParentOf(endJoint));
    for (const char* axis : {"translateX", "translateY", "translateZ"})
        Connect(endJoint[axis], effector[axis]);

    // Handles share one solver, found by name and made when first needed.
    Node* solver = CurrentScene().Find("ikRPsolver");
    if (!solver)
        solver = &AddNode("ikSolver", "ikRPsolver");

    Node& handle = AddNode("ikHandle", name, parent);
    Connect(startJoint["message"], handle["startJoint"]);
    Connect(effector["handlePath[0]"], handle["endEffector"]);
    Connect((*solver)["message"], handle["ikSolver"]);
    return handle;
}

Node& AddPoleVector(const std::string& name, Node& handle, Node& target)
{
    Node& constraint = AddConstraint("poleVectorConstraint", name, handle);
    Connect((*handle["startJoint"].SourceNode())["parentMatrix[0]"], constraint["pivotSpace"]);
    AddTarget(constraint, target);
    for (const std::string axis : {"X", "Y", "Z"})
        Connect(constraint["constraintTranslate" + axis], handle["poleVector" + axis]);
    return constraint;
}

} // namespace host
