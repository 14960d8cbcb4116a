/*
 * Stores the targets of a blend shape as records of a name, an id, a weight and points, and ties
 * the deformer to its base shape. Fields handles the present layout and the text of version 3, and
 * hands the binary form of version 3 to a reader of its own. The free functions at the end turn
 * the records into the lists that the properties offer.
 */
#include <ZVK/nodes/deformer/BlendShape.h>

#include <ZVK/io/FieldIO.h>
#include <ZVK/model/Model.h>
#include <ZVK/model/Property.h>
#include <ZVK/nodes/geometry/Geometry.h>

namespace ZVK
{

ZGeometry* ZBlendShape::GetTarget(u32 index) const
{
    if (index >= GetNumTargets())
        return nullptr;
    // The name serves only when the id finds no node, as may be with version 3 data, which has no
    // ids. If the id finds a node that is no geometry, the name is not tried.
    ZBase* const node = Resolve(m_targets[index].id);
    return NodeCast<ZGeometry>(node ? node : GetModel()->FindNode(m_targets[index].name));
}

void ZBlendShape::SetWeight(u32 index, float weight)
{
    if (index < GetNumTargets())
        m_targets[index].weight = weight;
}

bool ZBlendShape::SetBaseShape(const ZBase* geometry)
{
    if (!NodeCast<ZGeometry>(geometry) || !IsValidNode(geometry))
        return false;
    // Reached only with a geometry of this model, so a refused one leaves the former base shape
    // linked.
    ClearAffected();
    return SetAffected(geometry);
}

void ZBlendShape::Fields(ZFieldIO& io)
{
    ZDeformer::Fields(io);
    // Branches off behind the deformer's fields, which both layouts have in common.
    if (io.IsBinary() && !io.Since(4))
        return ReadVersion3Binary(io);

    // A name, an id, a weight and a count of points; text of version 3 has a name and "points" with the count.
    constexpr u32 kLeastTargetBytes = 14;
    // Five words are the name, the id, the weight, "points" and the count; without the id and the
    // weight, three are left.
    const u32 leastTargetTokens = io.Since(4) ? 5 : 3;
    io.Field("num_shapes", SizeOf(m_targets, kLeastTargetBytes, leastTargetTokens));
    for (ZBlendShapeTarget& target : io.Elements(m_targets))
    {
        io.Format("\t%", target.name);
        if (io.Since(4))
            io.Format(" % %", target.id, target.weight);
        io.Format("\n\t\tpoints %\n", SizeOf(target.points));
        io.Each("\t\t%\n", target.points);
    }
}

void ZBlendShape::ReadVersion3Binary(ZFieldIO& io)
{
    // The names come in a list ahead of all the points, so the two are paired by index.
    ZArray<std::string> names;
    io.Array(names);
    // Here version 3 has only the count of each target's points.
    io.Values(SizeOf(m_targets, sizeof(u32), 1));
    u32 i = 0;
    for (ZBlendShapeTarget& target : io.Elements(m_targets))
    {
        target.name = names.ValueAt(i++);
        io.Array(target.points);
    }
}

namespace
{

ZArray<float> GetWeights(const ZBlendShape& blend)
{
    ZArray<float> weights;
    for (const ZBlendShapeTarget& target : blend.GetTargetRecords())
        weights.Append(target.weight);
    return weights;
}

bool SetWeights(ZBlendShape& blend, const ZArray<float>& weights)
{
    // SetWeight skips an index out of range in silence, so the sizes are compared here and the
    // list is refused whole.
    if (weights.Size() != blend.GetNumTargets())
        return false;
    for (u32 i = 0; i < weights.Size(); ++i)
        blend.SetWeight(i, weights[i]);
    return true;
}

// Has one entry for each record, found or not, so that an index here fits the weights too. The
// property is given no setter.
ZArray<ZBase*> GetTargets(const ZBlendShape& blend)
{
    ZArray<ZBase*> targets;
    for (u32 i = 0; i < blend.GetNumTargets(); ++i)
        targets.Append(blend.GetTarget(i));
    return targets;
}

} // namespace

// clang-format off
const ZPropertyAccessor ZBlendShapePropertyAccessor{ZBlendShape::kType, ZDeformerPropertyAccessor, {
    Property<&GetWeights, &SetWeights>(3, "weights", kAnimatable),
    Property<&GetTargets>(4, "targets", kList),
    Property<&ZBlendShape::GetBaseShape, &ZBlendShape::SetBaseShape>(5, "base_shape"),
}};
// clang-format on

} // namespace ZVK
