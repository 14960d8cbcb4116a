/*
 * Reads or writes the shadow and decay settings that ZExtendedLight gives to the lights built on
 * it, and lists them as properties 7 to 13. One Fields method serves both directions: ZFieldIO
 * either fills the members or writes them out, so a line added there changes reading and writing
 * together.
 */
#include <ZVK/nodes/light/ExtendedLight.h>

#include <ZVK/io/FieldIO.h>
#include <ZVK/model/Property.h>

namespace ZVK
{

void ZExtendedLight::Fields(ZFieldIO& io)
{
    ZLight::Fields(io);
    // First of these in a file but property 12: the table puts the animatable floats at 7 to 11
    // and the two flags last.
    io.Format("\tuse_depth_map_shadows\t%\n", m_useDepthMapShadows);
    io.Format("\tcast_soft_shadows\t%\n", m_castsSoftShadows);
    io.Format("\tshadow_radius\t%\n", m_shadowRadius);
    io.Format("\tdecay_rate\t%\n", m_decayRate);
    io.Format("\tdepth_map_filter_size\t%\n", m_depthMapFilterSize);
    io.Format("\tdepth_map_resolution\t%\n", m_depthMapResolution);
    io.Format("\tdepth_map_bias\t%\n", m_depthMapBias);
}

// clang-format off
const ZPropertyAccessor ZExtendedLightPropertyAccessor{ZExtendedLight::kType, ZLightPropertyAccessor, {
    Property<&ZExtendedLight::GetShadowRadius, &ZExtendedLight::SetShadowRadius>(7, "shadow_radius", kAnimatable),
    Property<&ZExtendedLight::GetDecayRate, &ZExtendedLight::SetDecayRate>(8, "decay_rate", kAnimatable),
    Property<&ZExtendedLight::GetDepthMapFilterSize, &ZExtendedLight::SetDepthMapFilterSize>(
        9, "depth_map_filter_size", kAnimatable),
    Property<&ZExtendedLight::GetDepthMapResolution, &ZExtendedLight::SetDepthMapResolution>(
        10, "depth_map_resolution", kAnimatable),
    Property<&ZExtendedLight::GetDepthMapBias, &ZExtendedLight::SetDepthMapBias>(11, "depth_map_bias", kAnimatable),
    Property<&ZExtendedLight::GetUseDepthMapShadows, &ZExtendedLight::SetUseDepthMapShadows>(
        12, "use_depth_map_shadows"),
    Property<&ZExtendedLight::GetCastsSoftShadows, &ZExtendedLight::SetCastsSoftShadows>(13, "casts_soft_shadows"),
}};
// clang-format on

} // namespace ZVK
