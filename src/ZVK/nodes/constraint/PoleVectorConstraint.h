#pragma once

#include <ZVK/nodes/constraint/PointConstraint.h>

namespace ZVK
{

extern const ZPropertyAccessor ZPoleVectorConstraintPropertyAccessor;

/// Ends the pole vector of an IK handle at its targets.
class ZPoleVectorConstraint : public ZNode<ZPoleVectorConstraint, ZPointConstraint, TypeId::kPoleVectorConstraint>
{
public:
    using ZNode::ZNode;

    const ZMatrix& GetPivotSpace() const { return m_pivotSpace; }
    void SetPivotSpace(const ZMatrix& space) { m_pivotSpace = space; }

    const ZPropertyAccessor* GetPropertyAccessor() const override { return &ZPoleVectorConstraintPropertyAccessor; }

protected:
    void Fields(ZFieldIO& io) override;

private:
    ZMatrix m_pivotSpace;
};

} // namespace ZVK
