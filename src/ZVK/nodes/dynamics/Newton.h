/*
 * Declares a field with one value of its own, a minimum distance, which is stored and handed out
 * but not applied to any particle here.
 */
#pragma once

#include <ZVK/nodes/dynamics/Field.h>

namespace ZVK
{

extern const ZPropertyAccessor ZNewtonPropertyAccessor;

/// A force that attracts particles by their mass.
class ZNewton : public ZNode<ZNewton, ZField, TypeId::kNewton>
{
public:
    using ZNode::ZNode;

    float GetMinDistance() const { return m_minDistance; }
    // Takes the value as given, without a range check.
    void SetMinDistance(float distance) { m_minDistance = distance; }

    const ZPropertyAccessor* GetPropertyAccessor() const override { return &ZNewtonPropertyAccessor; }

protected:
    void Fields(ZFieldIO& io) override;

private:
    float m_minDistance = 0;
};

} // namespace ZVK
