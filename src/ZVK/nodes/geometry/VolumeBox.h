/*
 * The three sizes come from ZWithSizes, layered over ZVolumeObject, so the class itself adds its
 * type id and its property table.
 */
#pragma once

#include <ZVK/nodes/geometry/Dimensions.h>
#include <ZVK/nodes/geometry/VolumeObject.h>

namespace ZVK
{

extern const ZPropertyAccessor ZVolumeBoxPropertyAccessor;

/// The space inside a box.
class ZVolumeBox : public ZNode<ZVolumeBox, ZWithSizes<ZVolumeObject>, TypeId::kVolumeBox>
{
public:
    using ZNode::ZNode;

    const ZPropertyAccessor* GetPropertyAccessor() const override { return &ZVolumeBoxPropertyAccessor; }
};

} // namespace ZVK
