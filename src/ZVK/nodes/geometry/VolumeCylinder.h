/*
 * The radius comes from ZWithRadius while the height is kept here, so Fields is overridden to
 * carry the height as well.
 */
#pragma once

#include <ZVK/nodes/geometry/Dimensions.h>
#include <ZVK/nodes/geometry/VolumeObject.h>

namespace ZVK
{

// Without extern, a const at namespace scope would be local to each source file.
extern const ZPropertyAccessor ZVolumeCylinderPropertyAccessor;

/// The space inside a cylinder.
class ZVolumeCylinder : public ZNode<ZVolumeCylinder, ZWithRadius<ZVolumeObject>, TypeId::kVolumeCylinder>
{
public:
    using ZNode::ZNode;

    float GetHeight() const { return m_height; }
    void SetHeight(float height) { m_height = height; }

    const ZPropertyAccessor* GetPropertyAccessor() const override { return &ZVolumeCylinderPropertyAccessor; }

protected:
    void Fields(ZFieldIO& io) override;

private:
    float m_height = 1;
};

} // namespace ZVK
