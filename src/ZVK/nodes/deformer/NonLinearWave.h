/*
 * Holds the floats that describe a ripple, each behind a plain getter and setter, and no code that
 * moves points. The setters store what they are given, without a check. Fields reaches the same
 * members when the node is streamed, and the property table does so through the accessors.
 */
#pragma once

#include <ZVK/nodes/deformer/NonLinearDeformer.h>

namespace ZVK
{

extern const ZPropertyAccessor ZNonLinearWavePropertyAccessor;

/// Ripples geometry in rings that spread from the handle.
class ZNonLinearWave : public ZNode<ZNonLinearWave, ZNonLinearDeformer, TypeId::kNonLinearWave>
{
public:
    using ZNode::ZNode;

    float GetMaxRadius() const { return m_maxRadius; }
    void SetMaxRadius(float radius) { m_maxRadius = radius; }
    float GetMinRadius() const { return m_minRadius; }
    // The two radii are not compared, so they can be set in either order without one being clamped
    // to the other.
    void SetMinRadius(float radius) { m_minRadius = radius; }
    float GetAmplitude() const { return m_amplitude; }
    void SetAmplitude(float amplitude) { m_amplitude = amplitude; }
    float GetWavelength() const { return m_wavelength; }
    void SetWavelength(float wavelength) { m_wavelength = wavelength; }
    float GetDropoff() const { return m_dropoff; }
    void SetDropoff(float dropoff) { m_dropoff = dropoff; }
    float GetDropoffPosition() const { return m_dropoffPosition; }
    void SetDropoffPosition(float position) { m_dropoffPosition = position; }
    float GetOffset() const { return m_offset; }
    void SetOffset(float offset) { m_offset = offset; }

    // Returns the address of the one table that all waves share; the object itself carries no
    // property data.
    const ZPropertyAccessor* GetPropertyAccessor() const override { return &ZNonLinearWavePropertyAccessor; }

protected:
    void Fields(ZFieldIO& io) override;

private:
    float m_maxRadius = 1;
    float m_minRadius = 0;
    float m_amplitude = 0;
    float m_wavelength = 1;
    float m_dropoff = 0;
    float m_dropoffPosition = 0;
    float m_offset = 0;
};

} // namespace ZVK
