#pragma once

#include <ZVK/nodes/transform/Bone.h>

namespace ZVK
{

extern const ZPropertyAccessor ZJointPropertyAccessor;

/// A bone of a skeleton: it turns about its joint orient, and has no pivots and no shear.
class ZJoint : public ZNode<ZJoint, ZBone, TypeId::kJoint>
{
public:
    using ZNode::ZNode;

    /// Whether the joint undoes its parent's scale.
    bool GetSegmentScaleCompensate() const { return m_segmentScaleCompensate; }
    void SetSegmentScaleCompensate(bool compensate) { m_segmentScaleCompensate = compensate; }

    const ZPropertyAccessor* GetPropertyAccessor() const override { return &ZJointPropertyAccessor; }

protected:
    void Fields(ZFieldIO& io) override;
    ZMatrix ComposeLocal() const override;

private:
    bool m_segmentScaleCompensate = true;
};

} // namespace ZVK
