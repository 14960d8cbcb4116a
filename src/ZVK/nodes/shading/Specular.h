#pragma once

#include <ZVK/nodes/shading/Lambert.h>

namespace ZVK
{

extern const ZPropertyAccessor ZSpecularPropertyAccessor;

/// The base of the materials with a highlight.
class ZSpecular : public ZNode<ZSpecular, ZLambert, TypeId::kSpecular>
{
public:
    using ZNode::ZNode;

    const ZColour& GetSpecular() const { return m_specular.colour; }
    void SetSpecular(const ZColour& colour) { m_specular.colour = colour; }
    const ZColourChannel& GetSpecularChannel() const { return m_specular; }
    /// Only a Phong material saves it.
    float GetShininess() const { return m_shininess; }
    void SetShininess(float value) { m_shininess = value; }

    ZArray<ZColourChannel*> GetInputs() override;
    const ZPropertyAccessor* GetPropertyAccessor() const override { return &ZSpecularPropertyAccessor; }

protected:
    void Fields(ZFieldIO& io) override;
    void TakeVersion3Head(const Version3Head& head) override;
    /// Runs a copy that leaves the node its own shininess.
    template <class Copy>
    void KeepingShininess(Copy copy)
    {
        const float own = m_shininess;
        copy();
        m_shininess = own;
    }

    float m_shininess = 0;

private:
    ZColourChannel m_specular{"specular_colour"};
};

} // namespace ZVK
