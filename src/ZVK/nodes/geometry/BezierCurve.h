#pragma once

#include <ZVK/nodes/geometry/ParametricCurve.h>

namespace ZVK
{

/// A curve whose points are Bezier control points.
class ZBezierCurve : public ZNode<ZBezierCurve, ZParametricCurve, TypeId::kBezierCurve>
{
public:
    using ZNode::ZNode;
};

} // namespace ZVK
