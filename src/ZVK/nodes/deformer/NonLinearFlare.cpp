/*
 * Carries the flares and the curve of a flare deformer through files, and publishes them as
 * properties 6 to 10. The parent table is that of the nonlinear deformer, which ends at 3, so the
 * inherited bounds are listed here as 4 and 5. File and table follow the same order.
 */
#include <ZVK/nodes/deformer/NonLinearFlare.h>

#include <ZVK/io/FieldIO.h>
#include <ZVK/model/Property.h>

namespace ZVK
{

void ZNonLinearFlare::Fields(ZFieldIO& io)
{
    ZBoundedDeformer::Fields(io);
    // The same calls serve reading and writing, so a change to their order changes both the files
    // written and the layout expected of files read.
    io.Field("start_flare_x", m_startFlareX);
    io.Field("start_flare_z", m_startFlareZ);
    io.Field("end_flare_x", m_endFlareX);
    io.Field("end_flare_z", m_endFlareZ);
    io.Field("curve", m_curve);
}

// clang-format off
const ZPropertyAccessor ZNonLinearFlarePropertyAccessor{ZNonLinearFlare::kType, ZNonLinearDeformerPropertyAccessor, {
    Property<&ZNonLinearFlare::GetLowBound, &ZNonLinearFlare::SetLowBound>(4, "low_bound", kAnimatable),
    Property<&ZNonLinearFlare::GetHighBound, &ZNonLinearFlare::SetHighBound>(5, "high_bound", kAnimatable),
    Property<&ZNonLinearFlare::GetStartFlareX, &ZNonLinearFlare::SetStartFlareX>(6, "start_flare_x", kAnimatable),
    Property<&ZNonLinearFlare::GetStartFlareZ, &ZNonLinearFlare::SetStartFlareZ>(7, "start_flare_z", kAnimatable),
    Property<&ZNonLinearFlare::GetEndFlareX, &ZNonLinearFlare::SetEndFlareX>(8, "end_flare_x", kAnimatable),
    Property<&ZNonLinearFlare::GetEndFlareZ, &ZNonLinearFlare::SetEndFlareZ>(9, "end_flare_z", kAnimatable),
    Property<&ZNonLinearFlare::GetCurve, &ZNonLinearFlare::SetCurve>(10, "curve", kAnimatable),
}};
// clang-format on

} // namespace ZVK
