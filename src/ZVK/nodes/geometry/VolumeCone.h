/*
 * The angle and the cap come from ZWithAngleAndCap, layered over ZVolumeObject; the class adds its
 * type id and its property table.
 */
#pragma once

#include <ZVK/nodes/geometry/Dimensions.h>
#include <ZVK/nodes/geometry/VolumeObject.h>

namespace ZVK
{

extern const ZPropertyAccessor ZVolumeConePropertyAccessor;

/// The space inside a cone.
class ZVolumeCone : public ZNode<ZVolumeCone, ZWithAngleAndCap<ZVolumeObject>, TypeId::kVolumeCone>
{
public:
    using ZNode::ZNode;

    const ZPropertyAccessor* GetPropertyAccessor() const override { return &ZVolumeConePropertyAccessor; }
};

} // namespace ZVK
