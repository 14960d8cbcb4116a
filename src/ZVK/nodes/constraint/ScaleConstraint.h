#pragma once

#include <ZVK/nodes/constraint/OffsetConstraint.h>

namespace ZVK
{

extern const ZPropertyAccessor ZScaleConstraintPropertyAccessor;

/// Gives the constrained node the scale of its targets.
class ZScaleConstraint : public ZNode<ZScaleConstraint, ZOffsetConstraint, TypeId::kScaleConstraint>
{
public:
    using ZNode::ZNode;

    const ZPropertyAccessor* GetPropertyAccessor() const override { return &ZScaleConstraintPropertyAccessor; }
};

} // namespace ZVK
