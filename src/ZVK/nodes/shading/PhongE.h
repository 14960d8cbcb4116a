#pragma once

#include <ZVK/nodes/shading/Specular.h>

namespace ZVK
{

extern const ZPropertyAccessor ZPhongEPropertyAccessor;

/// A Phong material whose highlight is given by its size and the surface's roughness.
class ZPhongE : public ZNode<ZPhongE, ZSpecular, TypeId::kPhongE>
{
public:
    using ZNode::ZNode;

    float GetHighlightSize() const { return m_highlightSize; }
    void SetHighlightSize(float value) { m_highlightSize = value; }
    float GetRoughness() const { return m_roughness; }
    void SetRoughness(float value) { m_roughness = value; }

    const ZPropertyAccessor* GetPropertyAccessor() const override { return &ZPhongEPropertyAccessor; }

    /// The body does not carry the shininess, so a copy keeps the node's own.
    void DoCopy(const ZBase& source) override
    {
        KeepingShininess([&] { ZNode::DoCopy(source); });
    }

protected:
    void Fields(ZFieldIO& io) override;

private:
    float m_highlightSize = 0;
    float m_roughness = 0;
};

} // namespace ZVK
