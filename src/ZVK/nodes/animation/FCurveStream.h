#pragma once

#include <ZVK/nodes/animation/AnimCurve.h>
#include <ZVK/nodes/animation/AnimStream.h>

namespace ZVK
{

/// Keyframed curves, one for each animated component of a value.
class ZFCurveStream : public ZAnimStream
{
public:
    ZFCurveStream(ZAnimAttr* attribute, u32 kind) : ZAnimStream(attribute, kStreamCurves, kind) {}

    const ZArray<ZAnimCurve>& GetCurves() const { return m_curves; }
    /// The first that drives this component of this array element, or null.
    const ZAnimCurve* FindCurve(i32 component = ZAnimCurve::kWhole, i32 index = ZAnimCurve::kWhole) const;

    /// 0 for a matrix and a vector array, whose curves can only be evaluated one by one.
    u32 GetNumFloats() const override;
    /// A component without a curve stays as it is. A float array starts from the node's present values.
    void Evaluate(float time, float* out) const override;
    void Fields(ZFieldIO& io) override;

private:
    void EvaluateComponents(float time, float* out, u32 count) const;
    void EvaluateRotation(float time, float* out) const;
    void EvaluateArray(float time, float* out) const;
    ZArray<float> GetPresentArray() const;

    ZArray<ZAnimCurve> m_curves;
};

} // namespace ZVK
