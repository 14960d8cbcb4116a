#pragma once

#include <ZVK/nodes/deformer/Deformer.h>

namespace ZVK
{

class ZBone;

extern const ZPropertyAccessor ZNonLinearDeformerPropertyAccessor;

/// The base of the deformers that apply a formula in the space of a handle transform.
class ZNonLinearDeformer : public ZNode<ZNonLinearDeformer, ZDeformer, TypeId::kNonLinearDeformer>
{
public:
    using ZNode::ZNode;

    ZBone* GetHandle() const;
    /// Takes a bone of this model, and refuses null.
    bool SetHandle(const ZBase* bone) { return bone && Link(m_handle, bone, TypeId::kBone); }

    bool NodeDeath(u32 id) override;
    const ZPropertyAccessor* GetPropertyAccessor() const override { return &ZNonLinearDeformerPropertyAccessor; }

protected:
    void Fields(ZFieldIO& io) override;

private:
    u32 m_handle = 0;
};

} // namespace ZVK
