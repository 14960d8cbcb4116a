/*
 * Moves the settings of a jiggle deformer and its point indices to and from files, and publishes
 * them as properties 3 to 12. Numbers 1 and 2 belong to the table of the base deformer, which this
 * table names as its parent. File and table keep separate orders: enable is the first field here
 * but property 12. The float settings are marked animatable, the two switches and the indices are
 * not.
 */
#include <ZVK/nodes/deformer/JiggleDeformer.h>

#include <ZVK/io/FieldIO.h>
#include <ZVK/model/Property.h>

namespace ZVK
{

void ZJiggleDeformer::Fields(ZFieldIO& io)
{
    ZDeformer::Fields(io);
    // This passes the stored integer and not the bool of GetEnable, so a 2 that was read is
    // written as 2 again.
    io.Field("enable", m_enable);
    io.Field("ignore_transform", m_ignoreTransform);
    io.Field("force_along_normal", m_forceAlongNormal);
    io.Field("force_on_tangent", m_forceOnTangent);
    io.Field("motion_multiplier", m_motionMultiplier);
    io.Field("stiffness", m_stiffness);
    io.Field("damping", m_damping);
    io.Field("jiggle_weight", m_jiggleWeight);
    io.Field("direction_bias", m_directionBias);
    // The count goes before the indices, so that reading knows how many follow: points 3, 8 and 9
    // make "point_indices 3 3 8 9" in text.
    io.Format("\tpoint_indices %", SizeOf(m_pointIndices));
    io.Each(" %", m_pointIndices);
    io.Format("\n");
}

// clang-format off
const ZPropertyAccessor ZJiggleDeformerPropertyAccessor{ZJiggleDeformer::kType, ZDeformerPropertyAccessor, {
    Property<&ZJiggleDeformer::GetMotionMultiplier, &ZJiggleDeformer::SetMotionMultiplier>(3, "motion_multiplier", kAnimatable),
    Property<&ZJiggleDeformer::GetForceAlongNormal, &ZJiggleDeformer::SetForceAlongNormal>(4, "force_along_normal", kAnimatable),
    Property<&ZJiggleDeformer::GetForceOnTangent, &ZJiggleDeformer::SetForceOnTangent>(5, "force_on_tangent", kAnimatable),
    Property<&ZJiggleDeformer::GetStiffness, &ZJiggleDeformer::SetStiffness>(6, "stiffness", kAnimatable),
    Property<&ZJiggleDeformer::GetDamping, &ZJiggleDeformer::SetDamping>(7, "damping", kAnimatable),
    Property<&ZJiggleDeformer::GetJiggleWeight, &ZJiggleDeformer::SetJiggleWeight>(8, "jiggle_weight", kAnimatable),
    Property<&ZJiggleDeformer::GetDirectionBias, &ZJiggleDeformer::SetDirectionBias>(9, "direction_bias", kAnimatable),
    Property<&ZJiggleDeformer::GetPointIndices, &ZJiggleDeformer::SetPointIndices>(10, "point_indices"),
    Property<&ZJiggleDeformer::GetIgnoreTransform, &ZJiggleDeformer::SetIgnoreTransform>(11, "ignore_transform"),
    Property<&ZJiggleDeformer::GetEnable, &ZJiggleDeformer::SetEnable>(12, "enable"),
}};
// clang-format on

} // namespace ZVK
