/*
 * Streams the settings of a wrap deformer, publishes them as properties, and drops the link to the
 * driver when that node dies. The driver is stored as an id, with 0 for none, so Fields can treat
 * it as one more value.
 */
#include <ZVK/nodes/deformer/WrapDeformer.h>

#include <ZVK/io/FieldIO.h>
#include <ZVK/model/Property.h>

namespace ZVK
{

bool ZWrapDeformer::NodeDeath(u32 id)
{
    // Clears the id so that it does not outlive its node. The base class is told in either case,
    // as it may hold links of its own to the same id.
    if (id == m_driverGeometry)
        m_driverGeometry = 0;
    return ZDeformer::NodeDeath(id);
}

void ZWrapDeformer::Fields(ZFieldIO& io)
{
    ZDeformer::Fields(io);
    // The members go out in this order, after those of the base class, with the driver's id last.
    io.Field("dropoff", m_dropoff);
    io.Field("smoothness", m_smoothness);
    io.Field("weight_threshold", m_weightThreshold);
    io.Field("max_distance", m_maxDistance);
    io.Field("influence_type", m_influenceType);
    io.Field("nurbs_samples", m_nurbsSamples);
    io.Field("driver_geometry", m_driverGeometry);
}

// clang-format off
const ZPropertyAccessor ZWrapDeformerPropertyAccessor{ZWrapDeformer::kType, ZDeformerPropertyAccessor, {
    Property<&ZWrapDeformer::GetDropoff, &ZWrapDeformer::SetDropoff>(3, "dropoff", kAnimatable),
    Property<&ZWrapDeformer::GetSmoothness, &ZWrapDeformer::SetSmoothness>(4, "smoothness", kAnimatable),
    Property<&ZWrapDeformer::GetWeightThreshold, &ZWrapDeformer::SetWeightThreshold>(5, "weight_threshold", kAnimatable),
    Property<&ZWrapDeformer::GetMaxDistance, &ZWrapDeformer::SetMaxDistance>(6, "max_distance", kAnimatable),
    Property<&ZWrapDeformer::GetInfluenceType, &ZWrapDeformer::SetInfluenceType>(7, "influence_type"),
    Property<&ZWrapDeformer::GetNurbsSamples, &ZWrapDeformer::SetNurbsSamples>(8, "nurbs_samples"),
    Property<&ZWrapDeformer::GetDriverGeometry, &ZWrapDeformer::SetDriverGeometry>(
        9, "driver_geometry", kNoFlags, TypeId::kGeometry),
}};
// clang-format on

} // namespace ZVK
