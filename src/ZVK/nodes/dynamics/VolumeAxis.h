/*
 * Declares a directed field that describes a flow by separate speeds along, around and away from
 * an axis, with turbulence on top. The class holds these settings and leaves their use to whoever
 * simulates the particles. Setters store what they get, without limits or links between values, so
 * they can be called in any order. Files and the property table reach the same members.
 */
#pragma once

#include <ZVK/nodes/dynamics/DirectedField.h>

namespace ZVK
{

extern const ZPropertyAccessor ZVolumeAxisPropertyAccessor;

/// A flow along, around and away from the axis of a volume.
class ZVolumeAxis : public ZNode<ZVolumeAxis, ZDirectedField, TypeId::kVolumeAxis>
{
public:
    // The direction belongs to the base class, so its start value along x is set through the
    // setter and not by a member initialiser.
    explicit ZVolumeAxis(ZModel* model) : ZNode(model) { SetDirection({1, 0, 0}); }

    float GetDirectionalSpeed() const { return m_directionalSpeed; }
    void SetDirectionalSpeed(float speed) { m_directionalSpeed = speed; }
    bool GetInvertAttenuation() const { return m_invertAttenuation; }
    // Changes the flag alone; the attenuation kept in ZField stays as it is.
    void SetInvertAttenuation(bool invert) { m_invertAttenuation = invert; }
    float GetSpeedAlongAxis() const { return m_speedAlongAxis; }
    void SetSpeedAlongAxis(float speed) { m_speedAlongAxis = speed; }
    float GetSpeedAroundAxis() const { return m_speedAroundAxis; }
    void SetSpeedAroundAxis(float speed) { m_speedAroundAxis = speed; }
    float GetSpeedAwayFromAxis() const { return m_speedAwayFromAxis; }
    void SetSpeedAwayFromAxis(float speed) { m_speedAwayFromAxis = speed; }
    float GetSpeedAwayFromCenter() const { return m_speedAwayFromCenter; }
    void SetSpeedAwayFromCenter(float speed) { m_speedAwayFromCenter = speed; }
    float GetTurbulence() const { return m_turbulence; }
    void SetTurbulence(float turbulence) { m_turbulence = turbulence; }
    float GetTurbulenceSpeed() const { return m_turbulenceSpeed; }
    void SetTurbulenceSpeed(float speed) { m_turbulenceSpeed = speed; }
    const ZVector3& GetTurbulenceFrequency() const { return m_turbulenceFrequency; }
    void SetTurbulenceFrequency(const ZVector3& frequency) { m_turbulenceFrequency = frequency; }
    const ZVector3& GetTurbulenceOffset() const { return m_turbulenceOffset; }
    void SetTurbulenceOffset(const ZVector3& offset) { m_turbulenceOffset = offset; }
    float GetDetailTurbulence() const { return m_detailTurbulence; }
    void SetDetailTurbulence(float turbulence) { m_detailTurbulence = turbulence; }

    // Points to one constant table that all nodes of this type share, so the caller must not free
    // it.
    const ZPropertyAccessor* GetPropertyAccessor() const override { return &ZVolumeAxisPropertyAccessor; }

protected:
    void Fields(ZFieldIO& io) override;

private:
    // The speeds start at zero, so a new node has a direction but no flow until one of them is
    // set.
    float m_directionalSpeed = 0;
    bool m_invertAttenuation = false;
    float m_speedAlongAxis = 0;
    float m_speedAroundAxis = 0;
    float m_speedAwayFromAxis = 0;
    float m_speedAwayFromCenter = 0;
    float m_turbulence = 0;
    float m_turbulenceSpeed = 0;
    ZVector3 m_turbulenceFrequency;
    ZVector3 m_turbulenceOffset;
    float m_detailTurbulence = 0;
};

} // namespace ZVK
