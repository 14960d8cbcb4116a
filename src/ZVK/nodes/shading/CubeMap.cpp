/*
 * Transfers a cube map's dynamic flag, placement and face images, and exposes each face as a
 * property. The templates fix the face at compile time, so that one getter and one setter serve
 * every face.
 */
#include <ZVK/nodes/shading/CubeMap.h>

#include <ZVK/io/FieldIO.h>
#include <ZVK/model/Property.h>
#include <ZVK/nodes/shading/TexPlacement2D.h>

namespace ZVK
{
namespace
{

// Indexed by Face, so the order must follow the enum: kTop is 2 and gives "top".
constexpr const char* kFaceNames[ZCubeMap::kNumFaces] = {"left", "right", "top", "bottom", "front", "back"};

template <u32 Face>
ZTexPlacement2D* GetFace(const ZCubeMap& map)
{
    return map.ZTexture::GetPlacement(Face);
}

/// As a property, a node of another class clears the face.
template <u32 Face>
bool SetFace(ZCubeMap& map, const ZTexPlacement2D* image)
{
    return map.ZTexture::SetPlacement(image, Face);
}

template <u32 Face>
ZPropertyDesc FaceProperty(u32 id)
{
    return Property<&GetFace<Face>, &SetFace<Face>>(id, kFaceNames[Face], kNoFlags, TypeId::kTexPlacement2D);
}

} // namespace

void ZCubeMap::Fields(ZFieldIO& io)
{
    ZEnvMap::Fields(io);
    io.Field("dynamic", m_dynamic);
    // In binary ZEnvMap::Fields has already transferred the placement, so going on would carry it
    // twice.
    if (io.IsBinary())
        return;
    io.Field("placement", m_placement);
    // The flag must be transferred first, since on a read its new value decides whether face
    // entries are expected.
    if (!m_dynamic)
        for (u32 face = 0; face < kNumFaces; ++face)
            io.Field(kFaceNames[face], m_slots[face]);
}

// clang-format off
const ZPropertyAccessor ZCubeMapPropertyAccessor{ZCubeMap::kType, ZEnvMapPropertyAccessor, {
    Property<&ZCubeMap::GetDynamic, &ZCubeMap::SetDynamic>(2, "dynamic"),
    FaceProperty<ZCubeMap::kLeft>(3),
    FaceProperty<ZCubeMap::kRight>(4),
    FaceProperty<ZCubeMap::kTop>(5),
    FaceProperty<ZCubeMap::kBottom>(6),
    FaceProperty<ZCubeMap::kFront>(7),
    FaceProperty<ZCubeMap::kBack>(8),
}};
// clang-format on

} // namespace ZVK
