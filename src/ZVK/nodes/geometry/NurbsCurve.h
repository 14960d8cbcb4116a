#pragma once

#include <ZVK/nodes/geometry/ParametricCurve.h>

namespace ZVK
{

extern const ZPropertyAccessor ZNurbsCurvePropertyAccessor;

/// A B-spline curve of any degree.
class ZNurbsCurve : public ZNode<ZNurbsCurve, ZParametricCurve, TypeId::kNurbsCurve>
{
public:
    using ZNode::ZNode;

    u16 GetDegree() const { return m_degree; }
    void SetDegree(u16 degree) { m_degree = degree; }
    /// The full knot vector, which has one knot more at each end than Maya's.
    void GetKnots(ZArray<float>& out) const { out = m_knots; }
    void SetKnots(const ZArray<float>& knots) { m_knots = knots; }

    const ZPropertyAccessor* GetPropertyAccessor() const override { return &ZNurbsCurvePropertyAccessor; }

protected:
    void Fields(ZFieldIO& io) override;

private:
    u16 m_degree = 0;
    ZArray<float> m_knots;
};

} // namespace ZVK
