#pragma once

#include <ZVK/nodes/constraint/OffsetConstraint.h>

namespace ZVK
{

extern const ZPropertyAccessor ZPointConstraintPropertyAccessor;

/// Gives the constrained node the position of its targets.
class ZPointConstraint : public ZNode<ZPointConstraint, ZOffsetConstraint, TypeId::kPointConstraint>
{
public:
    using ZNode::ZNode;

    const ZPropertyAccessor* GetPropertyAccessor() const override { return &ZPointConstraintPropertyAccessor; }
};

} // namespace ZVK
