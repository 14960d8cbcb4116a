#pragma once

#include <ZVK/nodes/geometry/CollisionObject.h>
#include <ZVK/nodes/geometry/Dimensions.h>

namespace ZVK
{

extern const ZPropertyAccessor ZCollisionBoxPropertyAccessor;

/// A body in the shape of a box.
class ZCollisionBox : public ZNode<ZCollisionBox, ZWithSizes<ZCollisionObject>, TypeId::kCollisionBox>
{
public:
    using ZNode::ZNode;

    const ZPropertyAccessor* GetPropertyAccessor() const override { return &ZCollisionBoxPropertyAccessor; }
};

} // namespace ZVK
