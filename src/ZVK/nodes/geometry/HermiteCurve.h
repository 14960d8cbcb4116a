#pragma once

#include <ZVK/nodes/geometry/ParametricCurve.h>

namespace ZVK
{

/// A curve whose points are Hermite control points.
class ZHermiteCurve : public ZNode<ZHermiteCurve, ZParametricCurve, TypeId::kHermiteCurve>
{
public:
    using ZNode::ZNode;
};

} // namespace ZVK
