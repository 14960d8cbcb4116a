#pragma once

#include <ZVK/model/Base.h>

namespace ZVK
{

class ZGeometry;

extern const ZPropertyAccessor ZDeformerPropertyAccessor;

/// The base of every deformer: what it affects, and how strongly. The library deforms nothing itself.
/// A geometry's queue of deformers is a list of its own, which no deformer changes.
class ZDeformer : public ZNode<ZDeformer, ZBase, TypeId::kDeformer>
{
public:
    using ZNode::ZNode;

    float GetEnvelopeWeight() const { return m_envelopeWeight; }
    void SetEnvelopeWeight(float weight) { m_envelopeWeight = weight; }

    u32 GetNumAffected() const { return m_affected.Size(); }
    ZBase* GetAffected(u32 index) const { return Resolve(m_affected.ValueAt(index)); }
    /// Appends a geometry of the model that is not listed yet.
    bool SetAffected(const ZBase* geometry);
    bool RemoveAffected(u32 index) { return m_affected.RemoveAt(index); }

    /// False once nothing is affected.
    bool NodeDeath(u32 id) override;
    const ZPropertyAccessor* GetPropertyAccessor() const override { return &ZDeformerPropertyAccessor; }

protected:
    void Fields(ZFieldIO& io) override;

    /// For the deformers that hold data for the points of one geometry.
    ZGeometry* GetFirstAffected() const;
    void ClearAffected() { m_affected.Clear(); }

    /// For `PreDelete`: adds a node that exists only to drive this deformer, if the deletion policy takes those.
    void TakeAlong(u32 id, std::set<u32>& ids) const;

private:
    float m_envelopeWeight = 1;
    ZArray<u32> m_affected;
};

} // namespace ZVK
