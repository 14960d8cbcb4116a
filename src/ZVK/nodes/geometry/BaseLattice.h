#pragma once

#include <ZVK/nodes/geometry/Dimensions.h>
#include <ZVK/nodes/geometry/Shape.h>

namespace ZVK
{

extern const ZPropertyAccessor ZBaseLatticePropertyAccessor;

/// The box that a lattice fills when it is at rest.
class ZBaseLattice : public ZNode<ZBaseLattice, ZWithSizes<ZShape>, TypeId::kBaseLattice>
{
public:
    using ZNode::ZNode;

    const ZPropertyAccessor* GetPropertyAccessor() const override { return &ZBaseLatticePropertyAccessor; }

protected:
    void Fields(ZFieldIO& io) override;
};

} // namespace ZVK
