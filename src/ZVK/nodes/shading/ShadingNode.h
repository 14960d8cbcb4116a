#pragma once

#include <ZVK/model/Base.h>
#include <ZVK/nodes/shading/ColourChannel.h>

namespace ZVK
{

/// The base of materials, textures and 2D placements: a node with colour channels.
class ZShadingNode : public ZNode<ZShadingNode, ZBase, TypeId::kShadingNode>
{
public:
    using ZNode::ZNode;

    /// The channels that the deletion rules follow, those of the base class first.
    virtual ZArray<ZColourChannel*> GetInputs() { return {}; }

    /// How many channels of the model's other shading nodes this node drives, leaving out the node of the given id.
    u32 CountReferences(const u32* skippedId = nullptr) const;

    void PreDelete(std::set<u32>& ids) override;
    bool NodeDeath(u32 id) override;
};

} // namespace ZVK
