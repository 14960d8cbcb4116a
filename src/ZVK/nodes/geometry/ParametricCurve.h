#pragma once

#include <ZVK/nodes/geometry/ParametricBase.h>

namespace ZVK
{

extern const ZPropertyAccessor ZParametricCurvePropertyAccessor;

/// The base of every curve.
class ZParametricCurve : public ZNode<ZParametricCurve, ZParametricBase, TypeId::kParametricCurve>
{
public:
    using ZNode::ZNode;

    /// A `ZParametricForm`. The setter refuses any other code, though a file may hold one.
    u32 GetCurveType() const { return m_curveType; }
    bool SetCurveType(u32 form);

    const ZPropertyAccessor* GetPropertyAccessor() const override { return &ZParametricCurvePropertyAccessor; }

protected:
    void Fields(ZFieldIO& io) override;

private:
    u32 m_curveType = kFormOpen;
};

} // namespace ZVK
