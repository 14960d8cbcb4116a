#pragma once

#include <ZVK/nodes/geometry/CollisionObject.h>
#include <ZVK/nodes/geometry/Dimensions.h>

namespace ZVK
{

extern const ZPropertyAccessor ZCollisionConePropertyAccessor;

/// A body in the shape of a cone.
class ZCollisionCone : public ZNode<ZCollisionCone, ZWithAngleAndCap<ZCollisionObject>, TypeId::kCollisionCone>
{
public:
    using ZNode::ZNode;

    const ZPropertyAccessor* GetPropertyAccessor() const override { return &ZCollisionConePropertyAccessor; }
};

} // namespace ZVK
