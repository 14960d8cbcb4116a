#pragma once

#include <ZVK/nodes/constraint/AxisConstraint.h>

namespace ZVK
{

extern const ZPropertyAccessor ZTangentConstraintPropertyAccessor;

/// Points the constrained node along the tangent of its target curves.
class ZTangentConstraint : public ZNode<ZTangentConstraint, ZAxisConstraint, TypeId::kTangentConstraint>
{
public:
    using ZNode::ZNode;

    const ZPropertyAccessor* GetPropertyAccessor() const override { return &ZTangentConstraintPropertyAccessor; }
};

} // namespace ZVK
