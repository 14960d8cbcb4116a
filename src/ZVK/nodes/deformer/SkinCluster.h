#pragma once

#include <ZVK/nodes/deformer/Deformer.h>

namespace ZVK
{

class ZBone;
class ZGeometry;

extern const ZPropertyAccessor ZSkinClusterPropertyAccessor;

/// One bone's share of a point.
struct ZSkinWeight
{
    static constexpr u32 kLeastBytes = 8;
    static constexpr u32 kLeastTokens = 2;

    float weight = 0;
    u32 influence = 0; ///< a position in the list of influences, which a file may get wrong

    bool operator==(const ZSkinWeight&) const = default;
};

/// Binds each point of a geometry to several bones, by weight.
/// Reading text scales each point's weights to a sum of 1; the binary form is taken as it stands.
class ZSkinCluster : public ZNode<ZSkinCluster, ZDeformer, TypeId::kSkinCluster>
{
public:
    using ZNode::ZNode;

    using ZDeformer::GetAffected;
    ZGeometry* GetAffected() const { return GetFirstAffected(); }
    /// Appends a geometry that is not listed yet, and makes the lists of weights as many as its points.
    bool SetAffected(const ZGeometry* geometry);

    /// Passes over an influence that is no bone of the model, so a weight's position is one in `GetInfluenceIds`.
    void GetInfluences(ZArray<ZBone*>& out) const;
    const ZArray<u32>& GetInfluenceIds() const { return m_influences; }
    /// Weights follow their influence to its new position; those of one that is gone fall to the first. Refuses the
    /// list when it holds a bone of another model.
    bool SetInfluences(const ZArray<ZBone*>& bones);

    /// A list for each point.
    const ZArray<ZArray<ZSkinWeight>>& GetPointWeights() const { return m_pointWeights; }

    bool NodeDeath(u32 id) override;
    const ZPropertyAccessor* GetPropertyAccessor() const override { return &ZSkinClusterPropertyAccessor; }

protected:
    void Fields(ZFieldIO& io) override;

private:
    void ReplaceInfluences(ZArray<u32> ids);

    ZArray<u32> m_influences;
    ZArray<ZArray<ZSkinWeight>> m_pointWeights;
};

} // namespace ZVK
