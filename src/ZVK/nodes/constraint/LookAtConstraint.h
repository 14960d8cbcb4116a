/*
 * Declares an aim constraint with a distance and a twist, two stored numbers that start at 0.
 */
#pragma once

#include <ZVK/nodes/constraint/AimConstraint.h>

namespace ZVK
{

extern const ZPropertyAccessor ZLookAtConstraintPropertyAccessor;

/// Points a camera at its centre of interest.
class ZLookAtConstraint : public ZNode<ZLookAtConstraint, ZAimConstraint, TypeId::kLookAtConstraint>
{
public:
    using ZNode::ZNode;

    float GetDistanceBetween() const { return m_distanceBetween; }
    // Stored as given: no range is checked, and nothing here measures the distance between the
    // nodes or moves them to fit it.
    void SetDistanceBetween(float distance) { m_distanceBetween = distance; }
    float GetTwist() const { return m_twist; }
    void SetTwist(float twist) { m_twist = twist; }

    const ZPropertyAccessor* GetPropertyAccessor() const override { return &ZLookAtConstraintPropertyAccessor; }

protected:
    void Fields(ZFieldIO& io) override;

private:
    float m_distanceBetween = 0;
    float m_twist = 0;
};

} // namespace ZVK
