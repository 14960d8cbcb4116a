/*
 * Defines a surface node that starts with a fixed number of control points.
 */
#pragma once

#include <ZVK/nodes/geometry/ParametricSurface.h>

namespace ZVK
{

/// A bicubic Bezier patch.
class ZBezierPatch : public ZNode<ZBezierPatch, ZParametricSurface, TypeId::kBezierPatch>
{
public:
    explicit ZBezierPatch(ZModel* model) : ZNode(model)
    {
        // A cubic needs four control points, so 4 by 4 makes 16.
        SetNumCvsU(kCvsPerSide);
        SetNumCvsV(kCvsPerSide);
    }

private:
    static constexpr u16 kCvsPerSide = 4;
};

} // namespace ZVK
