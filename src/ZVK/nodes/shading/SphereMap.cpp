/*
 * Offers the single texture slot as an image, and gives it and the placement their keywords in
 * text.
 */
#include <ZVK/nodes/shading/SphereMap.h>

#include <ZVK/io/FieldIO.h>
#include <ZVK/model/Property.h>
#include <ZVK/nodes/shading/TexPlacement2D.h>

namespace ZVK
{

bool ZSphereMap::SetImage(const ZBase* image)
{
    return ZTexture::SetPlacement(NodeCast<ZTexPlacement2D>(image), 0);
}

void ZSphereMap::Fields(ZFieldIO& io)
{
    ZEnvMap::Fields(io);
    // ZTexture::Fields handles the slots in the binary form, so only text needs them here.
    if (io.IsBinary())
        return;
    io.Field("image", m_slots[0]);
    io.Field("placement", m_placement);
}

// clang-format off
const ZPropertyAccessor ZSphereMapPropertyAccessor{ZSphereMap::kType, ZEnvMapPropertyAccessor, {
    Property<&ZSphereMap::GetImage, &ZSphereMap::SetImage>(2, "image", kNoFlags, TypeId::kTexPlacement2D),
}};
// clang-format on

} // namespace ZVK
