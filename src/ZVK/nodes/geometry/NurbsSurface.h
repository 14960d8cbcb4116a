#pragma once

#include <ZVK/nodes/geometry/ParametricSurface.h>

namespace ZVK
{

extern const ZPropertyAccessor ZNurbsSurfacePropertyAccessor;

/// A B-spline surface of any degrees.
class ZNurbsSurface : public ZNode<ZNurbsSurface, ZParametricSurface, TypeId::kNurbsSurface>
{
public:
    using ZNode::ZNode;

    u8 GetDegreeU() const { return m_degreeU; }
    void SetDegreeU(u8 degree) { m_degreeU = degree; }
    u8 GetDegreeV() const { return m_degreeV; }
    void SetDegreeV(u8 degree) { m_degreeV = degree; }
    /// The full knot vectors, which have one knot more at each end than Maya's.
    void GetKnotsU(ZArray<float>& out) const { out = m_knotsU; }
    void SetKnotsU(const ZArray<float>& knots) { m_knotsU = knots; }
    void GetKnotsV(ZArray<float>& out) const { out = m_knotsV; }
    void SetKnotsV(const ZArray<float>& knots) { m_knotsV = knots; }

    const ZPropertyAccessor* GetPropertyAccessor() const override { return &ZNurbsSurfacePropertyAccessor; }

protected:
    void Fields(ZFieldIO& io) override;

private:
    ZArray<float> m_knotsU;
    ZArray<float> m_knotsV;
    u8 m_degreeU = 0;
    u8 m_degreeV = 0;
};

} // namespace ZVK
