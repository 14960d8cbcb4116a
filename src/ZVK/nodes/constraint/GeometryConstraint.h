#pragma once

#include <ZVK/nodes/constraint/Constraint.h>

namespace ZVK
{

/// Holds the constrained node on the geometry of its targets.
class ZGeometryConstraint : public ZNode<ZGeometryConstraint, ZConstraint, TypeId::kGeometryConstraint>
{
public:
    using ZNode::ZNode;
};

} // namespace ZVK
