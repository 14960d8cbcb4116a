/*
 * Holds the settings of a squash deformer: a smoothness for each end, and the position, amount and
 * factor of the expansion. The handle and bounds are kept by the base classes. Each setter stores
 * its number as it is, so any limit on a value has to be applied by the code that sets or uses it.
 */
#pragma once

#include <ZVK/nodes/deformer/BoundedDeformer.h>

namespace ZVK
{

extern const ZPropertyAccessor ZNonLinearSquashPropertyAccessor;

/// Squashes and stretches geometry along an axis.
class ZNonLinearSquash : public ZNode<ZNonLinearSquash, ZBoundedDeformer, TypeId::kNonLinearSquash>
{
public:
    using ZNode::ZNode;

    float GetStartSmoothness() const { return m_startSmoothness; }
    void SetStartSmoothness(float smoothness) { m_startSmoothness = smoothness; }
    float GetEndSmoothness() const { return m_endSmoothness; }
    void SetEndSmoothness(float smoothness) { m_endSmoothness = smoothness; }
    float GetMaxExpandPos() const { return m_maxExpandPos; }
    void SetMaxExpandPos(float position) { m_maxExpandPos = position; }
    float GetExpand() const { return m_expand; }
    void SetExpand(float expand) { m_expand = expand; }
    float GetFactor() const { return m_factor; }
    void SetFactor(float factor) { m_factor = factor; }

    const ZPropertyAccessor* GetPropertyAccessor() const override { return &ZNonLinearSquashPropertyAccessor; }

protected:
    void Fields(ZFieldIO& io) override;

private:
    float m_startSmoothness = 0;
    float m_endSmoothness = 0;
    // Starts at 0.5, and SetLowBound and SetHighBound leave it as it is.
    float m_maxExpandPos = 0.5f;
    float m_expand = 1;
    float m_factor = 0;
};

} // namespace ZVK
