/*
 * Gives every light its intensity, its two colours and its emit flags. The setters store values as
 * given, so an intensity may be above 1 or below 0, and the three emit flags are independent of
 * each other.
 */
#pragma once

#include <ZVK/nodes/geometry/Shape.h>

namespace ZVK
{

extern const ZPropertyAccessor ZLightPropertyAccessor;

/// The base of every light. Bones place it, as they do any shape.
class ZLight : public ZNode<ZLight, ZShape, TypeId::kLight>
{
public:
    using ZNode::ZNode;

    float GetIntensity() const { return m_intensity; }
    void SetIntensity(float intensity) { m_intensity = intensity; }
    /// No file carries the alpha of the two colours.
    const ZColour& GetColour() const { return m_colour; }
    void SetColour(const ZColour& colour) { m_colour = colour; }
    const ZColour& GetShadowColour() const { return m_shadowColour; }
    void SetShadowColour(const ZColour& colour) { m_shadowColour = colour; }

    bool GetEmitAmbient() const { return m_emitAmbient; }
    void SetEmitAmbient(bool on) { m_emitAmbient = on; }
    bool GetEmitDiffuse() const { return m_emitDiffuse; }
    void SetEmitDiffuse(bool on) { m_emitDiffuse = on; }
    bool GetEmitSpecular() const { return m_emitSpecular; }
    void SetEmitSpecular(bool on) { m_emitSpecular = on; }

    const ZPropertyAccessor* GetPropertyAccessor() const override { return &ZLightPropertyAccessor; }

protected:
    // A derived override calls this before its own fields, as ZAmbientLight and ZExtendedLight do;
    // in another order it would read values out of step with the file.
    void Fields(ZFieldIO& io) override;

private:
    float m_intensity = 1;
    // A light grey with full alpha, until a file or a caller sets another.
    ZColour m_colour{0.9f, 0.9f, 0.9f, 1};
    ZColour m_shadowColour;
    bool m_emitAmbient = false;
    bool m_emitDiffuse = false;
    bool m_emitSpecular = false;
};

} // namespace ZVK
