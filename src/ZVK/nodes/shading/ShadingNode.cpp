/*
 * Keeps the links between shading nodes in step: the walks over GetInputs() count who uses a node,
 * offer unused materials for deletion together with their user, and clear the inputs that name a
 * dead node.
 */
#include <ZVK/nodes/shading/ShadingNode.h>

#include <ZVK/model/Model.h>
#include <ZVK/nodes/shading/Material.h>

namespace ZVK
{

u32 ZShadingNode::CountReferences(const u32* skippedId) const
{
    u32 count = 0;
    for (ZShadingNode* other : GetModel()->ListNodes<ZShadingNode>())
        if (other != this && !(skippedId && other->GetId() == *skippedId))
            for (const ZColourChannel* channel : other->GetInputs())
                count += channel->input == GetId();
    return count;
}

void ZShadingNode::PreDelete(std::set<u32>& ids)
{
    if (!GetModel()->GetDeleteFlags().Test(kDeleteMaterials))
        return;
    const u32 ownId = GetId();
    // This node is left out of the count, or its own channel would keep the material alive.
    for (const ZColourChannel* channel : GetInputs())
        if (const auto* material = Resolve<ZMaterial>(channel->input);
            material && material->CountReferences(&ownId) == 0)
            ids.insert(channel->input);
}

bool ZShadingNode::NodeDeath(u32 id)
{
    for (ZColourChannel* channel : GetInputs())
        if (channel->input == id)
            channel->input = 0;
    return ZBase::NodeDeath(id);
}

} // namespace ZVK
