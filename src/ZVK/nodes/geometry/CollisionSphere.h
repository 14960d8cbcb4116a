#pragma once

#include <ZVK/nodes/geometry/CollisionObject.h>
#include <ZVK/nodes/geometry/Dimensions.h>

namespace ZVK
{

extern const ZPropertyAccessor ZCollisionSpherePropertyAccessor;

/// A body in the shape of a sphere.
class ZCollisionSphere : public ZNode<ZCollisionSphere, ZWithRadius<ZCollisionObject>, TypeId::kCollisionSphere>
{
public:
    using ZNode::ZNode;

    const ZPropertyAccessor* GetPropertyAccessor() const override { return &ZCollisionSpherePropertyAccessor; }
};

} // namespace ZVK
