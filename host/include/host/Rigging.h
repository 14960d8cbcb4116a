#pragma once

// Builds IK chains. Like constraints, they are described, not solved.

#include <host/Builder.h>

namespace host
{

/// A handle, an effector "<name>Effector" beside the end joint, and the solver "ikRPsolver" that all handles share.
Node& AddIkHandle(const std::string& name, Node& startJoint, Node& endJoint, Node* parent = nullptr);

/// A pole vector constraint below the handle, with one target.
Node& AddPoleVector(const std::string& name, Node& handle, Node& target);

} // namespace host
