// The members of `ZInstance` and `ZModel` that have to know bones, shapes and materials.

#include <ZVK/model/Instance.h>
#include <ZVK/model/Model.h>
#include <ZVK/nodes/geometry/Shape.h>
#include <ZVK/nodes/shading/Material.h>
#include <ZVK/nodes/transform/Bone.h>

namespace ZVK
{
namespace
{

template <class Node>
Node* Find(const ZModel& model, u32 id)
{
    return id != 0 ? NodeCast<Node>(model.FindNode(id)) : nullptr;
}

/// The first id that two ascending lists share, or 0. It costs no more than the shorter one is long.
u32 FirstInBoth(const ZArray<u32>& a, const ZArray<u32>& b)
{
    // The longer list is the one searched: 3 ids against 1000 take at most 3 searches of about 10
    // steps. The walk runs upwards, so the lowest shared id is found.
    const bool aIsShorter = a.Size() < b.Size();
    for (const u32 id : aIsShorter ? a : b)
        if (std::ranges::binary_search(aIsShorter ? b : a, id))
            return id;
    return 0;
}

} // namespace

ZShape* ZInstance::GetGeometry() const
{
    return Find<ZShape>(*m_model, m_geometryId);
}

ZBone* ZInstance::GetTransform() const
{
    return Find<ZBone>(*m_model, m_transformId);
}

ZMaterial* ZInstance::GetGroupMaterial(u32 index) const
{
    // An index past the groups falls back to the instance's own material, so with no groups index
    // 0 gives `m_materialId`.
    return Find<ZMaterial>(*m_model, index < m_groups.Size() ? m_groups[index].materialId : m_materialId);
}

ZArray<ZMaterial*> ZInstance::GetMaterials() const
{
    ZArray<ZMaterial*> materials;
    // At least one pass, so that an instance without groups yields its own material. Groups whose
    // material is not found are left out, so a position in the result need not be a group's index.
    for (u32 index = 0; index < std::max(m_groups.Size(), 1u); ++index)
        if (ZMaterial* const material = GetGroupMaterial(index))
            materials.Append(material);
    return materials;
}

bool ZInstance::SetUvSetBinding(const ZBase* texture, const std::string& uvSet)
{
    const ZShape* const geometry = GetGeometry();
    // The model is asked about the pointer itself before the texture's id is read through it.
    if (!geometry || !geometry->AcceptsUvSet(uvSet) || !m_model->ContainsNode(texture))
        return false;

    ZUvSetBinding* const bound = std::ranges::find(m_uvSetBindings, texture->GetId(), &ZUvSetBinding::textureId);
    if (bound != m_uvSetBindings.end())
        bound->uvSet = uvSet;
    else
        m_uvSetBindings.Append({texture->GetId(), uvSet});
    return true;
}

ZInstance* ZModel::CreateInstance(ZBone* bone, ZShape* geometry)
{
    if (!bone || !geometry)
        return nullptr;
    if (ZInstance* const existing = FindInstance(FirstInBoth(bone->m_instanceIds, geometry->m_instanceIds)))
        return existing;

    ZInstance& instance = AddInstance(std::make_unique<ZInstance>(this, geometry, bone));
    // New ids go to the end, which keeps both lists ascending for `FirstInBoth` as long as ids
    // only grow.
    bone->m_instanceIds.Append(instance.GetId());
    geometry->m_instanceIds.Append(instance.GetId());
    return &instance;
}

void ZModel::DropInstancesFrom(u32 count)
{
    // The last id steps back with each instance taken off the end: going from 5 instances to 3
    // lowers it by 2.
    for (; m_instances.Size() > count; --m_lastInstanceId)
    {
        const ZInstance& instance = *m_instances[m_instances.Size() - 1];
        if (ZShape* const geometry = instance.GetGeometry())
            geometry->m_instanceIds.RemoveFirst(instance.GetId());
        m_instances.RemoveAt(m_instances.Size() - 1);
    }
}

bool ZModel::DeleteInstance(u32 id)
{
    const ZInstance* const instance = FindInstance(id);
    if (!instance)
        return false;
    // Both ends are unlinked first, while the instance that knows their ids still exists;
    // `RemoveIf` then destroys it.
    if (ZBone* const bone = instance->GetTransform())
        bone->RemoveInstance(id);
    if (ZShape* const geometry = instance->GetGeometry())
        geometry->m_instanceIds.RemoveFirst(id);
    m_instances.RemoveIf([instance](const auto& held) { return held.get() == instance; });
    return true;
}

} // namespace ZVK
