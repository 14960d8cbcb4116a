/*
 * Holds the settings that shape an anisotropic highlight, on top of those of ZSpecular. They
 * travel through Fields and, but for the reflectivity flag, can also be changed by setters and
 * properties. A copy takes a route of its own: DoCopy wraps the usual node copy so that the
 * target's shininess survives it.
 */
#pragma once

#include <ZVK/nodes/shading/Specular.h>

namespace ZVK
{

extern const ZPropertyAccessor ZAnisotropicPropertyAccessor;

/// A material whose highlight follows grooves in the surface, as that of brushed metal does.
class ZAnisotropic : public ZNode<ZAnisotropic, ZSpecular, TypeId::kAnisotropic>
{
public:
    using ZNode::ZNode;

    // Both tangents are held in the colour type, so their properties deal in a ZColour and not in
    // a vector.
    const ZColour& GetTangentU() const { return m_tangentU; }
    void SetTangentU(const ZColour& tangent) { m_tangentU = tangent; }
    const ZColour& GetTangentV() const { return m_tangentV; }
    void SetTangentV(const ZColour& tangent) { m_tangentV = tangent; }
    float GetCorrelationX() const { return m_correlationX; }
    void SetCorrelationX(float value) { m_correlationX = value; }
    float GetCorrelationY() const { return m_correlationY; }
    void SetCorrelationY(float value) { m_correlationY = value; }
    float GetRoughness() const { return m_roughness; }
    void SetRoughness(float value) { m_roughness = value; }
    float GetRotateAngle() const { return m_rotateAngle; }
    void SetRotateAngle(float value) { m_rotateAngle = value; }
    float GetRefractiveIndex() const { return m_refractiveIndex; }
    void SetRefractiveIndex(float value) { m_refractiveIndex = value; }
    // There is no setter to go with this: within the class, only Fields gives the flag a new
    // value.
    bool GetAnisotropicReflectivity() const { return m_anisotropicReflectivity; }

    const ZPropertyAccessor* GetPropertyAccessor() const override { return &ZAnisotropicPropertyAccessor; }

    /// The body does not carry the shininess, so a copy keeps the node's own.
    void DoCopy(const ZBase& source) override
    {
        // Any further copying that could change the shininess has to go inside this callback too.
        KeepingShininess([&] { ZNode::DoCopy(source); });
    }

protected:
    void Fields(ZFieldIO& io) override;

private:
    ZColour m_tangentU;
    ZColour m_tangentV;
    float m_correlationX = 0;
    float m_correlationY = 0;
    float m_roughness = 0;
    float m_rotateAngle = 0;
    float m_refractiveIndex = 0;
    bool m_anisotropicReflectivity = false;
};

} // namespace ZVK
