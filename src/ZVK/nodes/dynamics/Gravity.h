#pragma once

#include <ZVK/nodes/dynamics/DirectedField.h>

namespace ZVK
{

extern const ZPropertyAccessor ZGravityPropertyAccessor;

/// A force that gives every particle the same acceleration.
class ZGravity : public ZNode<ZGravity, ZDirectedField, TypeId::kGravity>
{
public:
    explicit ZGravity(ZModel* model) : ZNode(model) { SetDirection({0, -1, 0}); }

    const ZPropertyAccessor* GetPropertyAccessor() const override { return &ZGravityPropertyAccessor; }
};

} // namespace ZVK
