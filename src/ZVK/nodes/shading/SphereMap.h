#pragma once

#include <ZVK/nodes/shading/EnvMap.h>

namespace ZVK
{

extern const ZPropertyAccessor ZSphereMapPropertyAccessor;

/// An environment of one image wrapped round a sphere.
class ZSphereMap : public ZNode<ZSphereMap, ZEnvMap, TypeId::kSphereMap>
{
public:
    explicit ZSphereMap(ZModel* model) : ZNode(model) { m_slots.Resize(1); }

    ZTexPlacement2D* GetImage() const { return ZTexture::GetPlacement(0); }
    /// A node that is no 2D placement clears the image.
    bool SetImage(const ZBase* image);

    const ZPropertyAccessor* GetPropertyAccessor() const override { return &ZSphereMapPropertyAccessor; }

protected:
    void Fields(ZFieldIO& io) override;
};

} // namespace ZVK
