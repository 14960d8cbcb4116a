/*
 * Adds shading and soft-shadow settings to ZLight. The class derives from ZLight directly, so it
 * has no decay or depth-map settings, and its shadow radius and soft-shadow flag are separate from
 * those of ZExtendedLight.
 */
#pragma once

#include <ZVK/nodes/light/Light.h>

namespace ZVK
{

extern const ZPropertyAccessor ZAmbientLightPropertyAccessor;

/// A light that comes partly from all directions and partly from its position.
class ZAmbientLight : public ZNode<ZAmbientLight, ZLight, TypeId::kAmbientLight>
{
public:
    using ZNode::ZNode;

    float GetAmbientShade() const { return m_ambientShade; }
    void SetAmbientShade(float shade) { m_ambientShade = shade; }
    float GetShadowRadius() const { return m_shadowRadius; }
    void SetShadowRadius(float radius) { m_shadowRadius = radius; }
    bool GetCastsSoftShadows() const { return m_castsSoftShadows; }
    void SetCastsSoftShadows(bool on) { m_castsSoftShadows = on; }

    const ZPropertyAccessor* GetPropertyAccessor() const override { return &ZAmbientLightPropertyAccessor; }

protected:
    void Fields(ZFieldIO& io) override;

private:
    float m_ambientShade = 0;
    // Starts at 100, where the setting of the same name in ZExtendedLight starts at 0.
    float m_shadowRadius = 100;
    bool m_castsSoftShadows = false;
};

} // namespace ZVK
