/*
 * Adds a matrix to the fields and properties of a point constraint.
 */
#include <ZVK/nodes/constraint/PoleVectorConstraint.h>

#include <ZVK/io/FieldIO.h>
#include <ZVK/model/Property.h>

namespace ZVK
{

void ZPoleVectorConstraint::Fields(ZFieldIO& io)
{
    ZPointConstraint::Fields(io);
    // The label has a line to itself, and the rows follow it; the format adds nothing behind them.
    io.Format("\tpivot_space\n%", MatrixRows{m_pivotSpace});
}

// clang-format off
const ZPropertyAccessor ZPoleVectorConstraintPropertyAccessor{ZPoleVectorConstraint::kType, ZPointConstraintPropertyAccessor, {
    Property<&ZPoleVectorConstraint::GetPivotSpace, &ZPoleVectorConstraint::SetPivotSpace>(60, "pivot_space"),
}};
// clang-format on

} // namespace ZVK
