/*
 * A sphere volume takes its radius, and the carrying of it in files, from ZWithRadius, so it needs
 * no Fields of its own.
 */
#pragma once

#include <ZVK/nodes/geometry/Dimensions.h>
#include <ZVK/nodes/geometry/VolumeObject.h>

namespace ZVK
{

extern const ZPropertyAccessor ZVolumeSpherePropertyAccessor;

/// The space inside a sphere.
class ZVolumeSphere : public ZNode<ZVolumeSphere, ZWithRadius<ZVolumeObject>, TypeId::kVolumeSphere>
{
public:
    using ZNode::ZNode;

    const ZPropertyAccessor* GetPropertyAccessor() const override { return &ZVolumeSpherePropertyAccessor; }
};

} // namespace ZVK
