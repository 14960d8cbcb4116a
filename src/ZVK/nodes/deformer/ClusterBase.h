#pragma once

#include <ZVK/nodes/deformer/Deformer.h>

namespace ZVK
{

class ZBone;

/// What `ZCluster` and `ZJointCluster` share: a bone, and the points that follow it. It is no node type of its own.
class ZClusterBase : public ZDeformer
{
public:
    using ZDeformer::ZDeformer;

    ZBone* GetInfluence() const;
    /// Takes a bone of this model, or null for none.
    bool SetInfluence(const ZBase* bone) { return Link(m_jointId, bone, TypeId::kBone); }

    void GetIndices(ZArray<u32>& out) const { out = m_indices; }
    void SetIndices(const ZArray<u32>& indices) { m_indices = indices; }
    /// One for each index. Text holds pairs: it shows a missing weight as 0 and leaves out a surplus one.
    void GetWeights(ZArray<float>& out) const { out = m_weights; }
    void SetWeights(const ZArray<float>& weights) { m_weights = weights; }

protected:
    void Fields(ZFieldIO& io) override;

    u32 GetInfluenceId() const { return m_jointId; }

private:
    void TextMembers(ZFieldIO& io);

    u32 m_jointId = 0;
    ZArray<u32> m_indices;
    ZArray<float> m_weights;
};

} // namespace ZVK
