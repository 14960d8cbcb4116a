/*
 * Holds the wave settings of a sine deformer, while the handle and bounds stay in the base
 * classes. The setters neither check nor adjust a value, and setting one leaves the others alone.
 */
#pragma once

#include <ZVK/nodes/deformer/BoundedDeformer.h>

namespace ZVK
{

extern const ZPropertyAccessor ZNonLinearSinePropertyAccessor;

/// Ripples geometry along a sine wave.
class ZNonLinearSine : public ZNode<ZNonLinearSine, ZBoundedDeformer, TypeId::kNonLinearSine>
{
public:
    using ZNode::ZNode;

    float GetAmplitude() const { return m_amplitude; }
    void SetAmplitude(float amplitude) { m_amplitude = amplitude; }
    float GetWavelength() const { return m_wavelength; }
    void SetWavelength(float wavelength) { m_wavelength = wavelength; }
    float GetDropoff() const { return m_dropoff; }
    void SetDropoff(float dropoff) { m_dropoff = dropoff; }
    float GetOffset() const { return m_offset; }
    void SetOffset(float offset) { m_offset = offset; }

    const ZPropertyAccessor* GetPropertyAccessor() const override { return &ZNonLinearSinePropertyAccessor; }

protected:
    void Fields(ZFieldIO& io) override;

private:
    float m_amplitude = 0;
    // The one setting here that does not start at 0. It equals the distance between the default
    // bounds, 1 - (-1) = 2, but does not follow them when they change.
    float m_wavelength = 2;
    float m_dropoff = 0;
    float m_offset = 0;
};

} // namespace ZVK
