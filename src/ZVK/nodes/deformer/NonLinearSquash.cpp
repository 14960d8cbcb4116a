/*
 * Carries the settings of a squash deformer through files, and publishes them as properties 6 to
 * 10, after the inherited bounds at 4 and 5. The two orders differ: the position of the greatest
 * expansion is the third field of this class in a file, but comes last in the table.
 */
#include <ZVK/nodes/deformer/NonLinearSquash.h>

#include <ZVK/io/FieldIO.h>
#include <ZVK/model/Property.h>

namespace ZVK
{

void ZNonLinearSquash::Fields(ZFieldIO& io)
{
    ZBoundedDeformer::Fields(io);
    io.Field("start_smoothness", m_startSmoothness);
    io.Field("end_smoothness", m_endSmoothness);
    // The property table calls this value max_expand_position, so the name used in files does not
    // find the property, nor the other way round.
    io.Field("max_expand_pos", m_maxExpandPos);
    io.Field("expand", m_expand);
    io.Field("factor", m_factor);
}

// clang-format off
const ZPropertyAccessor ZNonLinearSquashPropertyAccessor{ZNonLinearSquash::kType, ZNonLinearDeformerPropertyAccessor, {
    Property<&ZNonLinearSquash::GetLowBound, &ZNonLinearSquash::SetLowBound>(4, "low_bound", kAnimatable),
    Property<&ZNonLinearSquash::GetHighBound, &ZNonLinearSquash::SetHighBound>(5, "high_bound", kAnimatable),
    Property<&ZNonLinearSquash::GetStartSmoothness, &ZNonLinearSquash::SetStartSmoothness>(6, "start_smoothness", kAnimatable),
    Property<&ZNonLinearSquash::GetEndSmoothness, &ZNonLinearSquash::SetEndSmoothness>(7, "end_smoothness", kAnimatable),
    Property<&ZNonLinearSquash::GetExpand, &ZNonLinearSquash::SetExpand>(8, "expand", kAnimatable),
    Property<&ZNonLinearSquash::GetFactor, &ZNonLinearSquash::SetFactor>(9, "factor", kAnimatable),
    Property<&ZNonLinearSquash::GetMaxExpandPos, &ZNonLinearSquash::SetMaxExpandPos>(10, "max_expand_position", kAnimatable),
}};
// clang-format on

} // namespace ZVK
