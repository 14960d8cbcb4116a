/*
 * Adds three colours, a bump map and an environment map to the material base and exposes them as
 * properties. Both maps are held as ids and resolved to nodes on request. From version 4 on,
 * Fields transfers these members itself; for an older file they come from the head that
 * ReadVersion3 passes to TakeVersion3Head.
 */
#include <ZVK/nodes/shading/Lambert.h>

#include <ZVK/io/FieldIO.h>
#include <ZVK/model/Property.h>
#include <ZVK/nodes/shading/BumpMap.h>
#include <ZVK/nodes/shading/EnvMap.h>

namespace ZVK
{

ZBumpMap* ZLambert::GetBumpMap() const
{
    return Resolve<ZBumpMap>(m_bumpMap.input);
}

ZEnvMap* ZLambert::GetEnvMap() const
{
    return Resolve<ZEnvMap>(m_envMap);
}

ZArray<ZColourChannel*> ZLambert::GetInputs()
{
    ZArray<ZColourChannel*> inputs = ZMaterial::GetInputs();
    // The pointers reach into this node, so a change made through one changes the material.
    for (ZColourChannel* channel : {&m_ambient, &m_incandescence, &m_transparency, &m_bumpMap})
        inputs.Append(channel);
    return inputs;
}

void ZLambert::Fields(ZFieldIO& io)
{
    ZMaterial::Fields(io);
    // For an older file ZMaterial::Fields has already called ReadVersion3, which filled these
    // members.
    if (!io.Since(4))
        return;
    io.Values(m_ambient, m_incandescence, m_transparency);
    io.Field("bump_map", m_bumpMap.input);
    io.Field("env_map", m_envMap);
}

void ZLambert::TakeVersion3Head(const Version3Head& head)
{
    // Only the colour and input are taken, since the head's channel is named "ambient_color" and
    // this one "ambient_colour". The next two have the same keyword in both places, so they can be
    // assigned whole.
    m_ambient.TakeValue(head.ambient);
    m_incandescence = head.incandescence;
    m_transparency = head.transparency;
    m_bumpMap.input = head.bumpMap;
    m_envMap = head.envMap;
}

namespace
{

// As a property, a node of another class clears the link.
bool SetBumpMap(ZLambert& material, const ZBumpMap* map)
{
    return material.SetBumpMap(map);
}

bool SetEnvMap(ZLambert& material, const ZEnvMap* map)
{
    return material.SetEnvMap(map);
}

} // namespace

// clang-format off
const ZPropertyAccessor ZLambertPropertyAccessor{ZLambert::kType, ZMaterialPropertyAccessor, {
    Property<&ZLambert::GetAmbient, &ZLambert::SetAmbient>(3, "ambient", kAnimatable),
    Property<&ZLambert::GetEmission, &ZLambert::SetEmission>(4, "emission", kAnimatable),
    Property<&ZLambert::GetTransparency, &ZLambert::SetTransparency>(5, "transparency", kAnimatable),
    Property<&ZLambert::GetBumpMap, &SetBumpMap>(6, "bump_map", kNoFlags, TypeId::kBumpMap),
    Property<&ZLambert::GetEnvMap, &SetEnvMap>(7, "env_map", kNoFlags, TypeId::kEnvMap),
}};
// clang-format on

} // namespace ZVK
