#pragma once

#include <ZVK/nodes/transform/Bone.h>

namespace ZVK
{

extern const ZPropertyAccessor ZConstraintPropertyAccessor;

/// The base of every constraint: a transform that follows weighted targets. The library solves none.
class ZConstraint : public ZNode<ZConstraint, ZBone, TypeId::kConstraint>
{
public:
    /// The least that a target takes in text, an id, a name and a weight: as many bytes as in binary, and as many
    /// words.
    static constexpr u32 kLeastTargetBytes = 10;
    static constexpr u32 kLeastTargetTokens = 3;

    using ZNode::ZNode;

    ZBase* GetConstrained() const { return Resolve(m_affected); }
    /// Takes a bone of this model, or null for none.
    bool SetConstrained(const ZBase* node);

    u32 GetNumTargets() const { return m_targetIds.Size(); }
    ZBase* GetTarget(u32 index) const { return Resolve(m_targetIds.ValueAt(index)); }
    /// A node that was a target keeps its weight and name; a new one has the weight 0 and the node's own name.
    /// Refuses the lot if the model does not hold one of them.
    bool SetTargets(const ZArray<ZBase*>& nodes);

    /// One for each target.
    const ZArray<std::string>& GetTargetNames() const { return m_targetNames; }
    const ZArray<float>& GetWeights() const { return m_weights; }
    bool SetWeight(u32 index, float weight);

    bool NodeDeath(u32 id) override;
    const ZPropertyAccessor* GetPropertyAccessor() const override { return &ZConstraintPropertyAccessor; }

protected:
    void Fields(ZFieldIO& io) override;

private:
    void ResizeTargets(u32 count);

    u32 m_affected = 0;
    ZArray<u32> m_targetIds;
    ZArray<std::string> m_targetNames;
    ZArray<float> m_weights;
};

} // namespace ZVK
