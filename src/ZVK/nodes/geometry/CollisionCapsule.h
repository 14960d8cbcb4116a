#pragma once

#include <ZVK/nodes/geometry/CollisionObject.h>
#include <ZVK/nodes/geometry/Dimensions.h>

namespace ZVK
{

extern const ZPropertyAccessor ZCollisionCapsulePropertyAccessor;

/// A body in the shape of a cylinder with rounded ends.
class ZCollisionCapsule
    : public ZNode<ZCollisionCapsule, ZWithLength<ZWithRadius<ZCollisionObject>>, TypeId::kCollisionCapsule>
{
public:
    using ZNode::ZNode;

    const ZPropertyAccessor* GetPropertyAccessor() const override { return &ZCollisionCapsulePropertyAccessor; }
};

} // namespace ZVK
