/*
 * Transfers a highlight's size and roughness after the specular fields, and exposes both as
 * animatable properties.
 */
#include <ZVK/nodes/shading/PhongE.h>

#include <ZVK/io/FieldIO.h>
#include <ZVK/model/Property.h>

namespace ZVK
{

void ZPhongE::Fields(ZFieldIO& io)
{
    ZSpecular::Fields(io);
    // The same two calls serve reading and writing, so their order is the order in the file.
    io.Field("highlight_size", m_highlightSize);
    io.Field("roughness", m_roughness);
}

// clang-format off
const ZPropertyAccessor ZPhongEPropertyAccessor{ZPhongE::kType, ZSpecularPropertyAccessor, {
    Property<&ZPhongE::GetHighlightSize, &ZPhongE::SetHighlightSize>(10, "highlight_size", kAnimatable),
    Property<&ZPhongE::GetRoughness, &ZPhongE::SetRoughness>(11, "roughness", kAnimatable),
}};
// clang-format on

} // namespace ZVK
