/*
 * Holds a flare for x and one for z at each end of the deformer, and one curve value; handle and
 * bounds come from the base classes. The setters store any number, and no value follows another,
 * so an even flare of 2 at the end takes both SetEndFlareX(2) and SetEndFlareZ(2).
 */
#pragma once

#include <ZVK/nodes/deformer/BoundedDeformer.h>

namespace ZVK
{

extern const ZPropertyAccessor ZNonLinearFlarePropertyAccessor;

/// Widens or tapers geometry towards its two bounds.
class ZNonLinearFlare : public ZNode<ZNonLinearFlare, ZBoundedDeformer, TypeId::kNonLinearFlare>
{
public:
    using ZNode::ZNode;

    float GetStartFlareX() const { return m_startFlareX; }
    void SetStartFlareX(float flare) { m_startFlareX = flare; }
    float GetStartFlareZ() const { return m_startFlareZ; }
    void SetStartFlareZ(float flare) { m_startFlareZ = flare; }
    float GetEndFlareX() const { return m_endFlareX; }
    void SetEndFlareX(float flare) { m_endFlareX = flare; }
    float GetEndFlareZ() const { return m_endFlareZ; }
    void SetEndFlareZ(float flare) { m_endFlareZ = flare; }
    float GetCurve() const { return m_curve; }
    void SetCurve(float curve) { m_curve = curve; }

    const ZPropertyAccessor* GetPropertyAccessor() const override { return &ZNonLinearFlarePropertyAccessor; }

protected:
    void Fields(ZFieldIO& io) override;

private:
    // The flares start at 1 and not at 0, while the curve starts at 0.
    float m_startFlareX = 1;
    float m_startFlareZ = 1;
    float m_endFlareX = 1;
    float m_endFlareZ = 1;
    float m_curve = 0;
};

} // namespace ZVK
