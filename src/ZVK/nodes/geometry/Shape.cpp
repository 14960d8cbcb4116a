/*
 * Ties a shape to its instances, which the model looks up from the ids kept here. Before a
 * deletion the shape adds the bones and materials that should go with it, as the model's flags
 * ask. When a bone dies, the shape gives up the instance that the bone placed.
 */
#include <ZVK/nodes/geometry/Shape.h>

#include <ZVK/model/Instance.h>
#include <ZVK/model/Model.h>
#include <ZVK/nodes/shading/Material.h>
#include <ZVK/nodes/transform/Bone.h>

namespace ZVK
{
namespace
{

bool IsUsedOnce(const ZMaterial& material)
{
    ZArray<ZInstance*> uses;
    material.GetInstances(uses);
    // Counts instances and not shapes, so a material that two instances use stays.
    return uses.Size() <= 1;
}

} // namespace

bool ZShape::GetInstances(ZArray<ZInstance*>& out) const
{
    out = GetModel()->FindInstances(m_instanceIds);
    return !out.Empty();
}

void ZShape::PreDelete(std::set<u32>& ids)
{
    const ZOptionFlags& policy = GetModel()->GetDeleteFlags();
    // This only gathers ids. As they go into a set, a bone or material met twice is listed once.
    for (const ZInstance* instance : GetModel()->FindInstances(m_instanceIds))
    {
        const ZBone* const transform = instance->GetTransform();
        if (policy.Test(kDeleteTransforms) && transform && transform->GetApiType() == TypeId::kBone)
            ids.insert(transform->GetId());

        if (policy.Test(kDeleteMaterials))
            for (const ZMaterial* material : instance->GetMaterials())
                if (IsUsedOnce(*material))
                    ids.insert(material->GetId());
    }
}

bool ZShape::NodeDeath(u32 id)
{
    for (const ZInstance* instance : GetModel()->FindInstances(m_instanceIds))
        if (const ZBone* const transform = instance->GetTransform(); transform && transform->GetId() == id)
        {
            GetModel()->DeleteInstance(instance->GetId());
            // Asked after the deletion, since the answer is whether another instance remains.
            // Returning at once also avoids touching the deleted instance again.
            return !m_instanceIds.Empty();
        }
    return ZBase::NodeDeath(id);
}

const ZPropertyAccessor ZShapePropertyAccessor{ZShape::kType, ZRootPropertyAccessor, {}};

} // namespace ZVK
