/*
 * Transfers a bump map's depth after the texture's fields, and exposes the depth and the placement
 * as properties.
 */
#include <ZVK/nodes/shading/BumpMap.h>

#include <ZVK/io/FieldIO.h>
#include <ZVK/model/Property.h>
#include <ZVK/nodes/shading/TexPlacement2D.h>

namespace ZVK
{

void ZBumpMap::Fields(ZFieldIO& io)
{
    ZTexture::Fields(io);
    io.Field("bump_depth", m_bumpDepth);
    // Index 0 relies on the one slot that the constructor makes. The binary form adds no id here.
    if (io.IsText())
        io.Field("texture_id", m_slots[0]);
}

// clang-format off
const ZPropertyAccessor ZBumpMapPropertyAccessor{ZBumpMap::kType, ZTexturePropertyAccessor, {
    Property<&ZBumpMap::GetBumpDepth, &ZBumpMap::SetBumpDepth>(1, "bump_depth", kAnimatable),
    Property<&ZBumpMap::GetPlacement, &ZBumpMap::SetPlacement>(2, "placement"),
}};
// clang-format on

} // namespace ZVK
