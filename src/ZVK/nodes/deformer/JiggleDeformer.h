/*
 * Holds the settings of a jiggle deformer behind plain getters and setters, which the property
 * table uses too. The setters store what they are given and clamp nothing; only enable is
 * converted, between the bool that callers see and the integer that files carry. Nothing here
 * computes motion.
 */
#pragma once

#include <ZVK/nodes/deformer/Deformer.h>

namespace ZVK
{

extern const ZPropertyAccessor ZJiggleDeformerPropertyAccessor;

/// Makes points lag and shake as their geometry moves.
class ZJiggleDeformer : public ZNode<ZJiggleDeformer, ZDeformer, TypeId::kJiggleDeformer>
{
public:
    using ZNode::ZNode;

    // Any number but 0 counts as on, so 2 and -1 both read as true.
    bool GetEnable() const { return m_enable != 0; }
    // Stores 1 or 0, so even a call with true replaces a 2 that came from a file.
    void SetEnable(bool on) { m_enable = on ? 1 : 0; }
    bool GetIgnoreTransform() const { return m_ignoreTransform; }
    void SetIgnoreTransform(bool on) { m_ignoreTransform = on; }

    float GetForceAlongNormal() const { return m_forceAlongNormal; }
    void SetForceAlongNormal(float force) { m_forceAlongNormal = force; }
    float GetForceOnTangent() const { return m_forceOnTangent; }
    void SetForceOnTangent(float force) { m_forceOnTangent = force; }
    float GetMotionMultiplier() const { return m_motionMultiplier; }
    void SetMotionMultiplier(float multiplier) { m_motionMultiplier = multiplier; }
    float GetStiffness() const { return m_stiffness; }
    void SetStiffness(float stiffness) { m_stiffness = stiffness; }
    float GetDamping() const { return m_damping; }
    void SetDamping(float damping) { m_damping = damping; }
    float GetJiggleWeight() const { return m_jiggleWeight; }
    void SetJiggleWeight(float weight) { m_jiggleWeight = weight; }
    float GetDirectionBias() const { return m_directionBias; }
    void SetDirectionBias(float bias) { m_directionBias = bias; }

    // This is a reference to the member, so it shows later changes; a caller that needs the old
    // list must copy it.
    const ZArray<u32>& GetPointIndices() const { return m_pointIndices; }
    // The indices are kept in the order given and with any duplicates, and are not compared with
    // the points of the affected geometry.
    void SetPointIndices(const ZArray<u32>& indices) { m_pointIndices = indices; }

    const ZPropertyAccessor* GetPropertyAccessor() const override { return &ZJiggleDeformerPropertyAccessor; }

protected:
    void Fields(ZFieldIO& io) override;

private:
    i32 m_enable = 1; ///< files carry any number here, and get it back
    bool m_ignoreTransform = false;
    float m_forceAlongNormal = 1;
    float m_forceOnTangent = 1;
    float m_motionMultiplier = 1;
    float m_stiffness = 0.5f;
    float m_damping = 0.5f;
    float m_jiggleWeight = 1;
    float m_directionBias = 0;
    ZArray<u32> m_pointIndices;
};

} // namespace ZVK
