/*
 * Declares a constraint that adds one stored offset to the axis vectors it inherits.
 */
#pragma once

#include <ZVK/nodes/constraint/AxisConstraint.h>

namespace ZVK
{

// The look-at constraint's accessor builds on this one, so its own ids start at 62, behind 59 to
// 61 here.
extern const ZPropertyAccessor ZAimConstraintPropertyAccessor;

/// Points the constrained node at its targets.
class ZAimConstraint : public ZNode<ZAimConstraint, ZAxisConstraint, TypeId::kAimConstraint>
{
public:
    using ZNode::ZNode;

    const ZVector3& GetOffset() const { return m_offset; }
    void SetOffset(const ZVector3& offset) { m_offset = offset; }

    const ZPropertyAccessor* GetPropertyAccessor() const override { return &ZAimConstraintPropertyAccessor; }

protected:
    void Fields(ZFieldIO& io) override;

private:
    ZVector3 m_offset;
};

} // namespace ZVK
