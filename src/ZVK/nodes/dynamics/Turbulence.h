/*
 * Declares a field that adds a frequency and a phase to the values of ZField. It stores both for
 * files and animation, and moves no particles itself.
 */
#pragma once

#include <ZVK/nodes/dynamics/Field.h>

namespace ZVK
{

extern const ZPropertyAccessor ZTurbulencePropertyAccessor;

/// A force that stirs particles irregularly.
class ZTurbulence : public ZNode<ZTurbulence, ZField, TypeId::kTurbulence>
{
public:
    using ZNode::ZNode;

    float GetFrequency() const { return m_frequency; }
    void SetFrequency(float frequency) { m_frequency = frequency; }
    // The reference shows later changes by SetPhase; copy the vector to keep an old value.
    const ZVector3& GetPhase() const { return m_phase; }
    void SetPhase(const ZVector3& phase) { m_phase = phase; }

    const ZPropertyAccessor* GetPropertyAccessor() const override { return &ZTurbulencePropertyAccessor; }

protected:
    void Fields(ZFieldIO& io) override;

private:
    float m_frequency = 1;
    ZVector3 m_phase;
};

} // namespace ZVK
