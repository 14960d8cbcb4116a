/*
 * Declares an environment map made of six images, with one texture slot for each face. The Face
 * values index the slots that the constructor makes, and the face accessors pass them on to the
 * texture base. The placement of the map as a whole is kept by ZEnvMap, apart from these slots.
 */
#pragma once

#include <ZVK/nodes/shading/EnvMap.h>

namespace ZVK
{

extern const ZPropertyAccessor ZCubeMapPropertyAccessor;

/// An environment of six images.
class ZCubeMap : public ZNode<ZCubeMap, ZEnvMap, TypeId::kCubeMap>
{
public:
    /// The slot of each face.
    enum Face : u32
    {
        // The values 0 to 5 index both m_slots and the table of face names, so a new order here
        // must be matched there.
        kLeft,
        kRight,
        kTop,
        kBottom,
        kFront,
        kBack,
        // Stands last, so it equals the number of faces.
        kNumFaces,
    };

    explicit ZCubeMap(ZModel* model) : ZNode(model) { m_slots.Resize(kNumFaces); }

    /// The text form leaves out the faces of a dynamic map.
    bool GetDynamic() const { return m_dynamic; }
    // Changes the flag alone; the face slots keep their ids.
    void SetDynamic(bool value) { m_dynamic = value; }

    // The call must be qualified, because ZEnvMap's GetPlacement, which takes no index, hides the
    // texture's.
    ZTexPlacement2D* GetLeft() const { return ZTexture::GetPlacement(kLeft); }
    bool SetLeft(const ZBase* image) { return ZTexture::SetPlacement(image, kLeft); }
    ZTexPlacement2D* GetRight() const { return ZTexture::GetPlacement(kRight); }
    bool SetRight(const ZBase* image) { return ZTexture::SetPlacement(image, kRight); }
    ZTexPlacement2D* GetTop() const { return ZTexture::GetPlacement(kTop); }
    bool SetTop(const ZBase* image) { return ZTexture::SetPlacement(image, kTop); }
    ZTexPlacement2D* GetBottom() const { return ZTexture::GetPlacement(kBottom); }
    bool SetBottom(const ZBase* image) { return ZTexture::SetPlacement(image, kBottom); }
    ZTexPlacement2D* GetFront() const { return ZTexture::GetPlacement(kFront); }
    bool SetFront(const ZBase* image) { return ZTexture::SetPlacement(image, kFront); }
    ZTexPlacement2D* GetBack() const { return ZTexture::GetPlacement(kBack); }
    bool SetBack(const ZBase* image) { return ZTexture::SetPlacement(image, kBack); }

    const ZPropertyAccessor* GetPropertyAccessor() const override { return &ZCubeMapPropertyAccessor; }

protected:
    void Fields(ZFieldIO& io) override;

private:
    bool m_dynamic = false;
};

} // namespace ZVK
