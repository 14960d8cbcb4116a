/*
 * Evaluates an attribute from keyframed curves, each found by the component and array element it
 * drives. The kind of value picks the path: a single curve, one curve per component, Euler angles
 * turned into a quaternion, or a float array laid over the node's present values. Rotations and
 * float arrays also depend on the node as it is at the time of the call, through the bone's rotate
 * order and the array's present size.
 */
#include <ZVK/nodes/animation/FCurveStream.h>

#include <ZVK/io/FieldIO.h>
#include <ZVK/nodes/animation/AnimationTake.h>
#include <ZVK/nodes/transform/Bone.h>

namespace ZVK
{
namespace
{

void EvaluateIfAny(const ZAnimCurve* curve, float time, float* out)
{
    if (curve)
        curve->Evaluate(time, out);
}

u32 RotateOrderOf(const ZAnimAttr& attribute)
{
    constexpr u32 kRotationProperty = 1;

    const ZBone* const bone = NodeCast<ZBone>(attribute.GetNode());
    // An order beyond the last known one falls back to XYZ, as does any node that is not a bone
    // and any property but this one.
    if (bone && attribute.GetPropertyId() == kRotationProperty && bone->GetRotateOrder() <= kRotateZYX)
        return bone->GetRotateOrder();
    return kRotateXYZ;
}

} // namespace

const ZAnimCurve* ZFCurveStream::FindCurve(i32 component, i32 index) const
{
    for (const ZAnimCurve& curve : m_curves)
        if (curve.GetComponent() == component && curve.GetIndex() == index)
            return &curve;
    return nullptr;
}

u32 ZFCurveStream::GetNumFloats() const
{
    // The size follows the node's property and can change between calls. It is 0 once the node is
    // gone.
    if (GetValueKind() == kValueFloatArray)
        return GetPresentArray().Size();
    return GetValueKind() != kValueMatrix ? FloatsPerSample(GetValueKind()) : 0;
}

void ZFCurveStream::Evaluate(float time, float* out) const
{
    switch (GetValueKind())
    {
    case kValueNumber:
        return EvaluateIfAny(FindCurve(), time, out);
    case kValueRotation:
        return EvaluateRotation(time, out);
    case kValueFloatArray:
        return EvaluateArray(time, out);
    default:
        // Takes in pairs, vectors and colours. For a matrix the count is 0, so `out` is left
        // alone.
        return EvaluateComponents(time, out, GetNumFloats());
    }
}

void ZFCurveStream::EvaluateComponents(float time, float* out, u32 count) const
{
    for (u32 component = 0; component < count; ++component)
        EvaluateIfAny(FindCurve(static_cast<i32>(component)), time, out + component);
}

void ZFCurveStream::EvaluateRotation(float time, float* out) const
{
    // Curves add to what they are given, so an angle without a curve counts as zero.
    float angles[3] = {};
    EvaluateComponents(time, angles, std::size(angles));
    ZQuaternion rotation;
    EulerToQuaternion({angles[0], angles[1], angles[2], RotateOrderOf(GetAttribute())}, rotation);
    // Overwrites `out` instead of adding to it, unlike the paths that evaluate curves straight
    // into it.
    ForEachComponent(rotation, [&out](float component) { *out++ = component; });
}

void ZFCurveStream::EvaluateArray(float time, float* out) const
{
    i32 index = 0;
    for (const float present : GetPresentArray())
    {
        // The exporter names no component for an element that is a single float.
        const ZAnimCurve* const curve = FindCurve(0, index);
        // Set before the curve runs, because the curve adds to it. An element without a curve thus
        // keeps the node's value, and what the caller had in `out` is lost.
        out[index] = present;
        EvaluateIfAny(curve ? curve : FindCurve(ZAnimCurve::kWhole, index), time, out + index);
        ++index;
    }
}

ZArray<float> ZFCurveStream::GetPresentArray() const
{
    ZArray<float> values;
    if (const ZBase* const node = GetAttribute().GetNode())
        node->GetFloatArrayProperty(GetAttribute().GetPropertyId(), &values);
    return values;
}

void ZFCurveStream::Fields(ZFieldIO& io)
{
    constexpr u32 kLeastCurveBytes = 24;
    constexpr u32 kLeastCurveTokens = 15;

    u32 count = m_curves.Size();
    io.Format("\t\t\t\tnum_fcurves %\n", Count{count, kLeastCurveBytes, kLeastCurveTokens});
    io.SizeArray(m_curves, count, kLeastCurveBytes, kLeastCurveTokens);
    io.Each("%", m_curves);
}

} // namespace ZVK
