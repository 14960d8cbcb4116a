#pragma once

#include <ZVK/nodes/geometry/Shape.h>

namespace ZVK
{

extern const ZPropertyAccessor ZVolumeObjectPropertyAccessor;

/// The base of the simple volumes, which have dimensions and nothing else.
class ZVolumeObject : public ZNode<ZVolumeObject, ZShape, TypeId::kVolumeObject>
{
public:
    using ZNode::ZNode;

    const ZPropertyAccessor* GetPropertyAccessor() const override { return &ZVolumeObjectPropertyAccessor; }
};

} // namespace ZVK
