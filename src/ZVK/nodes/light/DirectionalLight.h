/*
 * Adds a shadow angle to what ZExtendedLight holds. The decay rate and the shadow radius are
 * inherited and can still be set here, as nothing in the class hides them.
 */
#pragma once

#include <ZVK/nodes/light/ExtendedLight.h>

namespace ZVK
{

extern const ZPropertyAccessor ZDirectionalLightPropertyAccessor;

/// A light of parallel rays.
class ZDirectionalLight : public ZNode<ZDirectionalLight, ZExtendedLight, TypeId::kDirectionalLight>
{
public:
    using ZNode::ZNode;

    float GetShadowAngle() const { return m_shadowAngle; }
    void SetShadowAngle(float angle) { m_shadowAngle = angle; }

    const ZPropertyAccessor* GetPropertyAccessor() const override { return &ZDirectionalLightPropertyAccessor; }

protected:
    void Fields(ZFieldIO& io) override;

private:
    float m_shadowAngle = 0;
};

} // namespace ZVK
