/*
 * Holds a start and an end angle on top of the handle and bounds of the base classes. Both start
 * at 0 and are stored as given: they are not wrapped to one turn, and the start may exceed the
 * end.
 */
#pragma once

#include <ZVK/nodes/deformer/BoundedDeformer.h>

namespace ZVK
{

extern const ZPropertyAccessor ZNonLinearTwistPropertyAccessor;

/// Twists geometry about an axis.
class ZNonLinearTwist : public ZNode<ZNonLinearTwist, ZBoundedDeformer, TypeId::kNonLinearTwist>
{
public:
    using ZNode::ZNode;

    float GetStartAngle() const { return m_startAngle; }
    void SetStartAngle(float angle) { m_startAngle = angle; }
    float GetEndAngle() const { return m_endAngle; }
    void SetEndAngle(float angle) { m_endAngle = angle; }

    const ZPropertyAccessor* GetPropertyAccessor() const override { return &ZNonLinearTwistPropertyAccessor; }

protected:
    void Fields(ZFieldIO& io) override;

private:
    float m_startAngle = 0;
    float m_endAngle = 0;
};

} // namespace ZVK
