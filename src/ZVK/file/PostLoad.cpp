// What a model works out once a file is in.

#include <ZVK/model/Instance.h>
#include <ZVK/model/Model.h>
#include <ZVK/nodes/geometry/Shape.h>
#include <ZVK/nodes/transform/Bone.h>

namespace ZVK
{

bool ZModel::ListRootBones(ZArray<ZBone*>& out) const
{
    for (ZBone* bone : ListNodes<ZBone>())
        if (!bone->GetParent())
            out.Append(bone);
    return !out.Empty();
}

void ZModel::PostLoad()
{
    // A binary file may name a shape before it holds it, so only now do the shapes learn of their instances.
    for (ZShape* shape : ListNodes<ZShape>())
        shape->m_instanceIds.Clear();
    for (const auto& instance : m_instances)
        if (ZShape* const shape = instance->GetGeometry())
            shape->m_instanceIds.Append(instance->GetId());

    ResetBindPose();
    for (ZBase* node : ListNodes())
        node->PostLoad();
}

void ZModel::ResetBindPose()
{
    const ZArray<ZBone*> bones = ListNodes<ZBone>();
    for (ZBone* bone : bones)
        bone->ResetToBindPose();
    ZArray<ZBone*> roots = bones;
    roots.RemoveIf([](const ZBone* bone) { return bone->GetParent(); });
    ZBone::UpdateHierarchies(roots);
    for (ZBone* bone : bones)
        bone->StoreBindPoseMatrices();
}

} // namespace ZVK
