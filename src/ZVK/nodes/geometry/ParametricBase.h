#pragma once

#include <ZVK/nodes/geometry/Geometry.h>

namespace ZVK
{

/// How a curve, or a surface in one direction, ends.
enum ZParametricForm : u32
{
    kFormOpen,
    kFormClosed,
    kFormPeriodic,
};

/// The base of curves and surfaces, whose points are control points.
class ZParametricBase : public ZNode<ZParametricBase, ZGeometry, TypeId::kParametricBase>
{
public:
    using ZNode::ZNode;

protected:
    /// The line of knots that follows their count.
    static void KnotLine(ZFieldIO& io, ZArray<float>& knots);
};

} // namespace ZVK
