#pragma once

#include <ZVK/nodes/dynamics/DirectedField.h>

namespace ZVK
{

extern const ZPropertyAccessor ZUniformPropertyAccessor;

/// A force that gives every particle the same push.
class ZUniform : public ZNode<ZUniform, ZDirectedField, TypeId::kUniform>
{
public:
    using ZNode::ZNode;

    const ZPropertyAccessor* GetPropertyAccessor() const override { return &ZUniformPropertyAccessor; }
};

} // namespace ZVK
