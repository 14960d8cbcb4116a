/*
 * Holds the decay and shadow settings that the spot, point, area, directional and volume lights
 * inherit. A setter stores what it is given, with no clamping and no effect on the other settings,
 * so turning depth-map shadows off leaves the filter size, resolution and bias as they were.
 * Fields carries the values to and from files, and the property table offers them by number and
 * name.
 */
#pragma once

#include <ZVK/nodes/light/Light.h>

namespace ZVK
{

extern const ZPropertyAccessor ZExtendedLightPropertyAccessor;

/// The base of the lights that decay with distance and can cast depth-map shadows.
class ZExtendedLight : public ZNode<ZExtendedLight, ZLight, TypeId::kExtendedLight>
{
public:
    using ZNode::ZNode;

    bool GetUseDepthMapShadows() const { return m_useDepthMapShadows; }
    void SetUseDepthMapShadows(bool on) { m_useDepthMapShadows = on; }
    bool GetCastsSoftShadows() const { return m_castsSoftShadows; }
    void SetCastsSoftShadows(bool on) { m_castsSoftShadows = on; }
    float GetShadowRadius() const { return m_shadowRadius; }
    void SetShadowRadius(float radius) { m_shadowRadius = radius; }
    float GetDecayRate() const { return m_decayRate; }
    void SetDecayRate(float rate) { m_decayRate = rate; }
    float GetDepthMapFilterSize() const { return m_depthMapFilterSize; }
    void SetDepthMapFilterSize(float size) { m_depthMapFilterSize = size; }
    float GetDepthMapResolution() const { return m_depthMapResolution; }
    void SetDepthMapResolution(float resolution) { m_depthMapResolution = resolution; }
    float GetDepthMapBias() const { return m_depthMapBias; }
    void SetDepthMapBias(float bias) { m_depthMapBias = bias; }

    const ZPropertyAccessor* GetPropertyAccessor() const override { return &ZExtendedLightPropertyAccessor; }

protected:
    void Fields(ZFieldIO& io) override;

private:
    bool m_useDepthMapShadows = false;
    bool m_castsSoftShadows = false;
    float m_shadowRadius = 0;
    float m_decayRate = 0;
    float m_depthMapFilterSize = 1;
    // A float, as every animatable setting of this class is, so a fraction is kept and not
    // rounded.
    float m_depthMapResolution = 512;
    float m_depthMapBias = 0.01f;
};

} // namespace ZVK
