#pragma once

#include <ZVK/model/Base.h>

namespace ZVK
{

class ZMesh;

/// Colours, and which of them each polygon corner has.
struct ZColourSet
{
    /// The index of a corner that has no colour.
    static constexpr u32 kNone = 0xFFFFFFFF;
    /// The least that a set takes: in binary its name's length and two counts; in text its two lines.
    static constexpr u32 kLeastBytes = 10;
    static constexpr u32 kLeastTokens = 5;

    std::string name;
    ZArray<ZColour> colours;
    ZArray<ZArray<u32>> faces; ///< for each polygon of the mesh, a colour index for each corner

    void Fields(ZFieldIO& io);
};

/// The colour sets of one `ZMesh`.
class ZMeshVertexColours : public ZNode<ZMeshVertexColours, ZBase, TypeId::kMeshVertexColours>
{
public:
    using ZNode::ZNode;

    ZMesh* GetMesh() const;
    /// Anything but a `ZMesh` means none. Refuses a node of another model.
    bool SetMesh(const ZBase* mesh);

    const ZArray<ZColourSet>& GetColourSets() const { return m_colourSets; }

    /// False for its mesh.
    bool NodeDeath(u32 id) override { return id != m_mesh && ZBase::NodeDeath(id); }

protected:
    void Fields(ZFieldIO& io) override;

private:
    u32 m_mesh = 0;
    ZArray<ZColourSet> m_colourSets;
};

} // namespace ZVK
