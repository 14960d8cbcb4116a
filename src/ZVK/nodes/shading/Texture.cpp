/*
 * Keeps the slots of a texture as node ids, where 0 means empty, and resolves them on each
 * request.
 */
#include <ZVK/nodes/shading/Texture.h>

#include <ZVK/io/FieldIO.h>
#include <ZVK/nodes/shading/TexPlacement2D.h>

namespace ZVK
{

ZTexPlacement2D* ZTexture::GetPlacement(u32 slot) const
{
    return Resolve<ZTexPlacement2D>(m_slots.ValueAt(slot));
}

bool ZTexture::SetPlacement(const ZBase* placement, u32 slot)
{
    return slot < m_slots.Size() && Link(m_slots[slot], placement, TypeId::kTexPlacement2D);
}

bool ZTexture::NodeDeath(u32 id)
{
    if (u32* const slot = std::ranges::find(m_slots, id); slot != m_slots.end())
        *slot = 0;
    return ZShadingNode::NodeDeath(id);
}

void ZTexture::Fields(ZFieldIO& io)
{
    ZShadingNode::Fields(io);
    if (io.IsText())
        return;
    // A file may list fewer slots than the constructor made. The missing ones are added again,
    // because derived classes use theirs, such as m_slots[0], without a test.
    const u32 needed = m_slots.Size();
    io.Array(m_slots);
    m_slots.Resize(std::max(m_slots.Size(), needed));
}

const ZPropertyAccessor ZTexturePropertyAccessor{ZTexture::kType, ZRootPropertyAccessor, {}};

} // namespace ZVK
