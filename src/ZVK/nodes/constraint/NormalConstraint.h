#pragma once

#include <ZVK/nodes/constraint/AxisConstraint.h>

namespace ZVK
{

extern const ZPropertyAccessor ZNormalConstraintPropertyAccessor;

/// Points the constrained node along the normal of its target surfaces.
class ZNormalConstraint : public ZNode<ZNormalConstraint, ZAxisConstraint, TypeId::kNormalConstraint>
{
public:
    using ZNode::ZNode;

    const ZPropertyAccessor* GetPropertyAccessor() const override { return &ZNormalConstraintPropertyAccessor; }
};

} // namespace ZVK
