/*
 * Holds the settings of a wrap and the id of the geometry that drives it; the wrapping itself is
 * not computed here. Numbers are stored as given, while the driver goes through Link, which can
 * refuse it. NodeDeath resets the driver's id, so the link does not have to be cleared by hand
 * when the node goes.
 */
#pragma once

#include <ZVK/nodes/deformer/Deformer.h>

namespace ZVK
{

extern const ZPropertyAccessor ZWrapDeformerPropertyAccessor;

/// Makes geometry follow the surface of another, its driver.
class ZWrapDeformer : public ZNode<ZWrapDeformer, ZDeformer, TypeId::kWrapDeformer>
{
public:
    using ZNode::ZNode;

    float GetDropoff() const { return m_dropoff; }
    void SetDropoff(float dropoff) { m_dropoff = dropoff; }
    float GetSmoothness() const { return m_smoothness; }
    void SetSmoothness(float smoothness) { m_smoothness = smoothness; }
    float GetWeightThreshold() const { return m_weightThreshold; }
    void SetWeightThreshold(float threshold) { m_weightThreshold = threshold; }
    float GetMaxDistance() const { return m_maxDistance; }
    void SetMaxDistance(float distance) { m_maxDistance = distance; }
    u32 GetInfluenceType() const { return m_influenceType; }
    void SetInfluenceType(u32 type) { m_influenceType = type; }
    u32 GetNurbsSamples() const { return m_nurbsSamples; }
    void SetNurbsSamples(u32 samples) { m_nurbsSamples = samples; }

    // Looks the node up by id on each call, so callers should ask again after nodes have been
    // deleted and not keep the pointer.
    ZBase* GetDriverGeometry() const { return Resolve(m_driverGeometry); }
    /// Takes a geometry of this model, or null for none.
    bool SetDriverGeometry(const ZBase* geometry) { return Link(m_driverGeometry, geometry, TypeId::kGeometry); }

    bool NodeDeath(u32 id) override;
    const ZPropertyAccessor* GetPropertyAccessor() const override { return &ZWrapDeformerPropertyAccessor; }

protected:
    void Fields(ZFieldIO& io) override;

private:
    float m_dropoff = 4;
    float m_smoothness = 0;
    float m_weightThreshold = 0;
    float m_maxDistance = 0;
    u32 m_influenceType = 2;
    u32 m_nurbsSamples = 10;
    // An id and not a pointer, which lets it be streamed directly; 0 means no driver.
    u32 m_driverGeometry = 0;
};

} // namespace ZVK
