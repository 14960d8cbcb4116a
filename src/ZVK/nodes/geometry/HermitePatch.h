#pragma once

#include <ZVK/nodes/geometry/ParametricSurface.h>

namespace ZVK
{

/// A patch whose points are Hermite control points.
class ZHermitePatch : public ZNode<ZHermitePatch, ZParametricSurface, TypeId::kHermitePatch>
{
public:
    using ZNode::ZNode;
};

} // namespace ZVK
