/*
 * Transfers an environment map's placement id in the binary form, and drops that id when its node
 * dies.
 */
#include <ZVK/nodes/shading/EnvMap.h>

#include <ZVK/io/FieldIO.h>
#include <ZVK/model/Property.h>

namespace ZVK
{

bool ZEnvMap::NodeDeath(u32 id)
{
    // The placement is held outside the texture's slots, so it has to be cleared here.
    if (m_placement == id)
        m_placement = 0;
    return ZTexture::NodeDeath(id);
}

void ZEnvMap::Fields(ZFieldIO& io)
{
    ZTexture::Fields(io);
    if (io.IsBinary())
        io.Values(m_placement);
}

// clang-format off
const ZPropertyAccessor ZEnvMapPropertyAccessor{ZEnvMap::kType, ZTexturePropertyAccessor, {
    Property<&ZEnvMap::GetPlacement, &ZEnvMap::SetPlacement>(1, "placement", kNoFlags, TypeId::kTexPlacement3D),
}};
// clang-format on

} // namespace ZVK
