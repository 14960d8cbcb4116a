/*
 * Adds an arc, a cone end radius and two ramps to ZExtendedLight. The getters give the ramps out
 * as const, so callers can look at the keys but not add any.
 */
#pragma once

#include <ZVK/nodes/light/ExtendedLight.h>
#include <ZVK/nodes/light/Ramp.h>

namespace ZVK
{

extern const ZPropertyAccessor ZVolumeLightPropertyAccessor;

/// A light that shines within a volume, and fades by two ramps.
class ZVolumeLight : public ZNode<ZVolumeLight, ZExtendedLight, TypeId::kVolumeLight>
{
public:
    explicit ZVolumeLight(ZModel* model);

    /// In degrees.
    float GetArc() const { return m_arc; }
    void SetArc(float arc) { m_arc = arc; }
    float GetConeEndRadius() const { return m_coneEndRadius; }
    void SetConeEndRadius(float radius) { m_coneEndRadius = radius; }

    const ZRamp& GetColourRamp() const { return m_colourRamp; }
    const ZRamp& GetPenumbraRamp() const { return m_penumbraRamp; }

    const ZPropertyAccessor* GetPropertyAccessor() const override { return &ZVolumeLightPropertyAccessor; }

protected:
    void Fields(ZFieldIO& io) override;

private:
    float m_arc = 360;
    float m_coneEndRadius = 0;
    // The flag fixes the ramp's kind before the constructor's body runs; a ramp of the other kind
    // would refuse the keys added there.
    ZRamp m_colourRamp{true};
    ZRamp m_penumbraRamp{false};
};

} // namespace ZVK
