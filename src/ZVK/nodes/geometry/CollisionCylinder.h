#pragma once

#include <ZVK/nodes/geometry/CollisionObject.h>
#include <ZVK/nodes/geometry/Dimensions.h>

namespace ZVK
{

extern const ZPropertyAccessor ZCollisionCylinderPropertyAccessor;

/// A body in the shape of a cylinder.
class ZCollisionCylinder
    : public ZNode<ZCollisionCylinder, ZWithLength<ZWithRadius<ZCollisionObject>>, TypeId::kCollisionCylinder>
{
public:
    using ZNode::ZNode;

    const ZPropertyAccessor* GetPropertyAccessor() const override { return &ZCollisionCylinderPropertyAccessor; }
};

} // namespace ZVK
