/*
 * Keeps, for each point of a geometry, a list of weights that refer to bones by their position in
 * the list of influences. Because weights hold positions and not ids, a change to the influences
 * has to rewrite the weights as well; SetInfluences and NodeDeath both go through
 * ReplaceInfluences for that. SetAffected sizes the outer list to the points of the geometry, and
 * Fields streams the influences before the weights that point into them.
 */
#include <ZVK/nodes/deformer/SkinCluster.h>

#include <ZVK/io/FieldIO.h>
#include <ZVK/model/Property.h>
#include <ZVK/nodes/geometry/Geometry.h>
#include <ZVK/nodes/transform/Bone.h>

#include <cmath>

namespace ZVK
{
namespace
{

// Sums between these bounds count as 1 already, so weights that are off by rounding alone keep
// their exact values.
constexpr float kLeastWholeSum = 0.99999f;
constexpr float kGreatestWholeSum = 1.00001f;

void Normalise(ZArray<ZSkinWeight>& entries)
{
    float sum = 0;
    for (const ZSkinWeight& entry : entries)
        sum += entry.weight;

    // No factor brings a sum of 0, or one that is not finite, to 1.
    const float factor = sum != 0 ? 1 / sum : 0;
    // Weights of 1 and 3 sum to 4, so the factor 0.25 makes them 0.25 and 0.75. An infinite sum
    // gives a factor of 0, and a NaN sum or one so small that its inverse overflows gives a factor
    // that is not finite; these leave the weights alone.
    if (factor == 0 || !std::isfinite(factor) || (sum >= kLeastWholeSum && sum <= kGreatestWholeSum))
        return;
    for (ZSkinWeight& entry : entries)
        entry.weight *= factor;
}

void PointFields(ZFieldIO& io, ZArray<ZSkinWeight>& entries)
{
    io.Format("\t\t%\t", SizeOf(entries));
    // The two forms order the pair differently: text has the influence first, binary the weight.
    for (ZSkinWeight& entry : io.Elements(entries))
        if (io.IsText())
            io.Format(" % %", entry.influence, entry.weight);
        else
            io.Values(entry.weight, entry.influence);
    io.Format("\n");
    if (io.GetReader())
        Normalise(entries);
}

} // namespace

bool ZSkinCluster::SetAffected(const ZGeometry* geometry)
{
    if (!geometry || !IsValidNode(geometry))
        return false;
    // The base class does the listing, so the weights are resized only once it has accepted the
    // geometry.
    if (!ZDeformer::SetAffected(geometry))
    {
        GetLogger()->Log(kLogWarning, "ZSkinCluster::SetAffected: adding geometry that is already affected");
        return false;
    }
    m_pointWeights.Resize(geometry->GetNumPoints());
    return true;
}

void ZSkinCluster::GetInfluences(ZArray<ZBone*>& out) const
{
    out = Resolve<ZBone>(m_influences);
}

bool ZSkinCluster::SetInfluences(const ZArray<ZBone*>& bones)
{
    if (!HoldsAllOf(bones))
        return false;
    // Nulls are dropped, which closes the gaps: bones A, null, B give two ids, and B has position
    // 1, not 2.
    ZArray<u32> ids;
    for (const ZBone* bone : bones)
        if (bone)
            ids.Append(bone->GetId());
    ReplaceInfluences(std::move(ids));
    return true;
}

void ZSkinCluster::ReplaceInfluences(ZArray<u32> ids)
{
    // Maps each old position to a new one. With influences 5, 7, 9 replaced by 9, 5 it becomes 1,
    // 0, 0: id 5 moves to position 1, id 9 to position 0, and the lost 7 falls to 0.
    ZArray<u32> newPositions;
    for (const u32 id : m_influences)
    {
        const u32* const found = std::ranges::find(ids, id);
        newPositions.Append(found != ids.end() ? static_cast<u32>(found - ids.begin()) : 0);
    }
    // The lookup uses ValueAt because a position read from a file may lie beyond the list.
    for (ZArray<ZSkinWeight>& entries : m_pointWeights)
        for (ZSkinWeight& entry : entries)
            entry.influence = newPositions.ValueAt(entry.influence);
    // This has to come last, since the map above is built from the old list.
    m_influences = std::move(ids);
}

bool ZSkinCluster::NodeDeath(u32 id)
{
    if (m_influences.Contains(id))
    {
        // Works on a copy, because ReplaceInfluences needs the old list intact to work out where
        // each weight goes.
        ZArray<u32> remaining = m_influences;
        remaining.RemoveIf([id](u32 influence) { return influence == id; });
        ReplaceInfluences(std::move(remaining));
    }
    return ZDeformer::NodeDeath(id);
}

void ZSkinCluster::Fields(ZFieldIO& io)
{
    ZDeformer::Fields(io);
    io.Format("\tnum_influences %\n\t\t", SizeOf(m_influences));
    io.Each("% ", m_influences);
    io.Format("\n\tnum_points %\n\tweights\n", SizeOf(m_pointWeights));
    for (ZArray<ZSkinWeight>& entries : io.Elements(m_pointWeights))
        PointFields(io, entries);
}

namespace
{

// Gives the property table a function with one signature; the member name GetAffected is
// overloaded with that of the base class.
ZGeometry* GetSkinned(const ZSkinCluster& skin)
{
    return skin.GetAffected();
}

} // namespace

// clang-format off
const ZPropertyAccessor ZSkinClusterPropertyAccessor{ZSkinCluster::kType, ZDeformerPropertyAccessor, {
    Property<&ZSkinCluster::GetInfluences, &ZSkinCluster::SetInfluences>(3, "influences", kNoFlags, TypeId::kBone),
    Property<&GetSkinned, &ZSkinCluster::SetAffected>(4, "affected", kNoFlags, TypeId::kGeometry),
    {kPropertyUnsignedArray, "indices", 5, kNoFlags},
    {kPropertyFloatArray, "weights", 6, kNoFlags},
    {kPropertyUnsignedArray, "joint_indices", 7, kNoFlags},
}};
// clang-format on

} // namespace ZVK
