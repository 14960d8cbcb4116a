#pragma once

#include <ZVK/nodes/constraint/OffsetConstraint.h>

namespace ZVK
{

extern const ZPropertyAccessor ZOrientConstraintPropertyAccessor;

/// Gives the constrained node the rotation of its targets.
class ZOrientConstraint : public ZNode<ZOrientConstraint, ZOffsetConstraint, TypeId::kOrientConstraint>
{
public:
    using ZNode::ZNode;

    const ZPropertyAccessor* GetPropertyAccessor() const override { return &ZOrientConstraintPropertyAccessor; }
};

} // namespace ZVK
