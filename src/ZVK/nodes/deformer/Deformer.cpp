/*
 * Keeps the list of geometries that a deformer affects, and offers it with the envelope weight to
 * files and to the property table. The list holds ids, not pointers, so GetAffected resolves an
 * entry each time it is asked. Changes made through the property go through SetAffected and its
 * checks, while Fields fills the list directly.
 */
#include <ZVK/nodes/deformer/Deformer.h>

#include <ZVK/io/FieldIO.h>
#include <ZVK/model/Model.h>
#include <ZVK/model/Property.h>
#include <ZVK/nodes/geometry/Geometry.h>

namespace ZVK
{

bool ZDeformer::SetAffected(const ZBase* geometry)
{
    // Null is ruled out first, because the tests after it call through the pointer.
    if (!geometry || !geometry->GetFn(TypeId::kGeometry) || !IsValidNode(geometry) ||
        m_affected.Contains(geometry->GetId()))
        return false;
    m_affected.Append(geometry->GetId());
    return true;
}

ZGeometry* ZDeformer::GetFirstAffected() const
{
    return NodeCast<ZGeometry>(GetAffected(0));
}

void ZDeformer::TakeAlong(u32 id, std::set<u32>& ids) const
{
    if (id != 0 && GetModel()->GetDeleteFlags().Test(kDeleteDeformerAids))
        ids.insert(id);
}

bool ZDeformer::NodeDeath(u32 id)
{
    // The id leaves the list before the test for emptiness: with only 7 listed, the death of 7
    // gives false, but with 7 and 9 listed, 9 remains and ZBase decides.
    m_affected.RemoveFirst(id);
    return !m_affected.Empty() && ZBase::NodeDeath(id);
}

void ZDeformer::Fields(ZFieldIO& io)
{
    ZBase::Fields(io);
    io.Format("\taffected % ", SizeOf(m_affected));
    io.Joined(m_affected);
    io.Format("\n");
    // Below version 4 the weight is not touched, so a new deformer keeps its 1.
    if (io.Since(4))
        io.Field("envelope_weight", m_envelopeWeight);
}

namespace
{

ZArray<ZBase*> GetAllAffected(const ZDeformer& deformer)
{
    ZArray<ZBase*> nodes;
    for (u32 i = 0; i < deformer.GetNumAffected(); ++i)
        nodes.Append(deformer.GetAffected(i));
    return nodes;
}

/// Refuses the whole list when it holds a node of another model.
bool SetAllAffected(ZDeformer& deformer, const ZArray<ZBase*>& nodes)
{
    // This comes before the removal, so a refused list leaves the old one whole.
    if (!deformer.HoldsAllOf(nodes))
        return false;
    while (deformer.GetNumAffected() > 0)
        deformer.RemoveAffected(deformer.GetNumAffected() - 1);
    // Results are ignored, so a geometry given twice is listed once, and the setter still returns
    // true.
    for (const ZBase* node : nodes)
        deformer.SetAffected(node);
    return true;
}

} // namespace

// clang-format off
const ZPropertyAccessor ZDeformerPropertyAccessor{ZDeformer::kType, ZRootPropertyAccessor, {
    Property<&GetAllAffected, &SetAllAffected>(1, "affected", kNoFlags, TypeId::kGeometry),
    Property<&ZDeformer::GetEnvelopeWeight, &ZDeformer::SetEnvelopeWeight>(2, "envelope_weight", kAnimatable),
}};
// clang-format on

} // namespace ZVK
