/*
 * Extends the bone's fields and local matrix with a flag that lets a joint cancel its parent's
 * scale.
 */
#include <ZVK/nodes/transform/Joint.h>

#include <ZVK/io/FieldIO.h>
#include <ZVK/model/Property.h>

namespace ZVK
{

void ZJoint::Fields(ZFieldIO& io)
{
    ZBone::Fields(io);
    if (io.Since(4))
        io.Field("segment_scale_compensate", m_segmentScaleCompensate);
}

ZMatrix ZJoint::ComposeLocal() const
{
    ZVector3 compensation{1, 1, 1};
    if (const ZBone* const parent = m_segmentScaleCompensate ? GetParent() : nullptr)
    {
        // A factor of 0 has no inverse and gives 1, so a parent scale of (2, 0, 4) is undone by
        // (0.5, 1, 0.25).
        const auto undo = [](float scale) { return scale != 0 ? 1 / scale : 1; };
        compensation = {undo(parent->GetScale().x), undo(parent->GetScale().y), undo(parent->GetScale().z)};
    }
    // The leftmost factor acts first. The compensation follows the rotations, so it works along
    // the parent's axes, and precedes the translation, which therefore still takes the parent's
    // scale.
    return ZMatrix::Scaling(GetScale()) * ZMatrix::Rotation(GetRotationOrient()) * ZMatrix::Rotation(GetRotation()) *
           ZMatrix::Rotation(GetJointOrient()) * ZMatrix::Scaling(compensation) * ZMatrix::Translation(GetTranslate());
}

// clang-format off
const ZPropertyAccessor ZJointPropertyAccessor{ZJoint::kType, ZBonePropertyAccessor, {
    Property<&ZJoint::GetSegmentScaleCompensate, &ZJoint::SetSegmentScaleCompensate>(56, "segment_scale_compensate"),
}};
// clang-format on

} // namespace ZVK
