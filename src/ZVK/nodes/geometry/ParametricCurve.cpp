/*
 * Keeps the form of a curve and carries it through files and properties.
 */
#include <ZVK/nodes/geometry/ParametricCurve.h>

#include <ZVK/io/FieldIO.h>
#include <ZVK/model/Property.h>

namespace ZVK
{

bool ZParametricCurve::SetCurveType(u32 form)
{
    // The forms run from 0 to 2, so 3 is refused and the old form stays.
    if (form > kFormPeriodic)
        return false;
    m_curveType = form;
    return true;
}

void ZParametricCurve::Fields(ZFieldIO& io)
{
    ZParametricBase::Fields(io);
    // When the field is skipped, a new node stays open.
    if (io.Since(4))
        io.Field("curve_type", m_curveType);
}

// clang-format off
const ZPropertyAccessor ZParametricCurvePropertyAccessor{ZParametricCurve::kType, ZGeometryPropertyAccessor, {
    Property<&ZParametricCurve::GetCurveType, &ZParametricCurve::SetCurveType>(4, "curve_type"),
}};
// clang-format on

} // namespace ZVK
