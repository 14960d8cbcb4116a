#pragma once

#include <ZVK/model/Base.h>

namespace ZVK
{

class ZBone;

extern const ZPropertyAccessor ZIkChainPropertyAccessor;

/// A chain of bones, the handle that drives it and the settings of its solver. The library solves no IK.
class ZIkChain : public ZNode<ZIkChain, ZBase, TypeId::kIkChain>
{
public:
    using ZNode::ZNode;

    /// Root first.
    void GetChain(ZArray<ZBone*>& out) const;
    /// Refuses the lot unless each bone is of this model and the parent of the next.
    bool SetChain(const ZArray<ZBone*>& bones);

    /// The setters take a bone of this model, or null for none.
    ZBone* GetHandle() const;
    bool SetHandle(const ZBase* node) { return Link(m_handle, node, TypeId::kBone); }
    ZBone* GetPoleConstraint() const;
    bool SetPoleConstraint(const ZBase* node) { return Link(m_poleConstraint, node, TypeId::kBone); }

    i32 GetPriority() const { return m_priority; }
    void SetPriority(i32 priority) { m_priority = priority; }
    u32 GetMaxIterations() const { return m_maxIterations; }
    void SetMaxIterations(u32 count) { m_maxIterations = count; }
    float GetWeight() const { return m_weight; }
    void SetWeight(float weight) { m_weight = weight; }
    /// The balance between reaching the handle's position and its orientation.
    float GetPoweight() const { return m_poweight; }
    void SetPoweight(float weight) { m_poweight = weight; }
    float GetTolerance() const { return m_tolerance; }
    void SetTolerance(float tolerance) { m_tolerance = tolerance; }
    float GetStickiness() const { return m_stickiness; }
    void SetStickiness(float stickiness) { m_stickiness = stickiness; }
    const ZVector3& GetPoleVector() const { return m_poleVector; }
    void SetPoleVector(const ZVector3& vector) { m_poleVector = vector; }

    bool NodeDeath(u32 id) override;
    const ZPropertyAccessor* GetPropertyAccessor() const override { return &ZIkChainPropertyAccessor; }

protected:
    void Fields(ZFieldIO& io) override;

private:
    u32 m_handle = 0;
    i32 m_priority = 1;
    u32 m_maxIterations = std::numeric_limits<i32>::max();
    float m_weight = 1;
    float m_poweight = 1;
    float m_tolerance = 1e-5f;
    float m_stickiness = 0;
    ZVector3 m_poleVector;
    u32 m_poleConstraint = 0;
    ZArray<u32> m_chain;
};

} // namespace ZVK
