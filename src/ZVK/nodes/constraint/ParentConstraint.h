#pragma once

#include <ZVK/nodes/constraint/Constraint.h>

namespace ZVK
{

/// Moves and turns the constrained node as if its targets were its parent.
class ZParentConstraint : public ZNode<ZParentConstraint, ZConstraint, TypeId::kParentConstraint>
{
public:
    using ZNode::ZNode;
};

} // namespace ZVK
