#pragma once

#include <ZVK/model/Base.h>

namespace ZVK
{

/// A named colour that another node may drive.
struct ZColourChannel
{
    std::string name; ///< its keyword in the text form
    ZColour colour{0, 0, 0, 1};
    u32 input = 0;

    void Fields(ZFieldIO& io);
};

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
