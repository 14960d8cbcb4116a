/*
 * Manages the points of a geometry and its queue of deformers, which is held as ids and resolved
 * to nodes when needed. Deleting, copying and saving each consult a flag of the model to decide
 * whether the deformers go along. The queue and the deformers' own lists of affected geometry
 * describe the same link from two sides.
 */
#include <ZVK/nodes/geometry/Geometry.h>

#include <ZVK/io/FieldIO.h>
#include <ZVK/model/Model.h>
#include <ZVK/model/Property.h>
#include <ZVK/nodes/deformer/Deformer.h>

namespace ZVK
{

bool ZGeometry::GetDeformerQueue(ZArray<ZDeformer*>& out) const
{
    for (ZDeformer* deformer : Resolve<ZDeformer>(m_deformerQueue))
        out.Append(deformer);
    // This looks at the whole array, so it tells whether there are deformers only if the caller
    // passed an empty one.
    return !out.Empty();
}

bool ZGeometry::SetDeformerQueue(const ZArray<ZDeformer*>& deformers)
{
    if (!HoldsAllOf(deformers))
        return false;
    m_deformerQueue.Get() = IdsOf(deformers);
    return true;
}

void ZGeometry::PreDelete(std::set<u32>& ids)
{
    ZShape::PreDelete(ids);
    if (GetModel()->GetDeleteFlags().Test(kDeleteDeformers))
        for (const ZDeformer* deformer : Resolve<ZDeformer>(m_deformerQueue))
            if (deformer->GetNumAffected() <= 1)
                ids.insert(deformer->GetId());
}

bool ZGeometry::NodeDeath(u32 id)
{
    // The base class is asked only if the id was not in the queue.
    return m_deformerQueue.RemoveFirst(id) || ZShape::NodeDeath(id);
}

void ZGeometry::CopyLinks(const ZBase& source)
{
    if (!GetModel()->GetCopyFlags().Test(kCopyDeformers))
        return;
    m_deformerQueue.Clear();
    for (ZDeformer* deformer : Resolve<ZDeformer>(static_cast<const ZGeometry&>(source).m_deformerQueue))
    {
        // A custom deformer cannot be cloned, so both geometries share it.
        if (ZDeformer* const clone = NodeCast<ZDeformer>(deformer->Clone()))
            deformer = clone;
        // Links both sides: the deformer learns of this geometry, and the queue takes the
        // deformer's id.
        deformer->SetAffected(this);
        m_deformerQueue.Append(deformer->GetId());
    }
}

void ZGeometry::Fields(ZFieldIO& io)
{
    ZShape::Fields(io);
    if (io.IsText() && !io.Since(4) && GetApiType() == TypeId::kParticleShape)
        return;

    PointFields(io);

    ZArray<u32> none;
    // Saving without the flag writes an empty queue, with a count of 0, and leaves the node's own
    // untouched. Reading ignores the flag.
    ZArray<u32>& queue = io.IsReading() || GetModel()->GetSaveFlags().Test(kSaveDeformers) ? m_deformerQueue : none;
    io.Format("\tdeformer_queue %", SizeOf(queue));
    io.Each(" %", queue);
    io.Format("\n");

    if (io.IsBinary() || io.Since(4))
        io.Field("intermediate_object", m_intermediateObject);
}

void ZGeometry::PointFields(ZFieldIO& io)
{
    // The count is a local so that a 0 in text can be told apart before the array is resized; in
    // binary a 0 does empty it.
    u32 count = m_points.Size();
    io.Field("points", Count{count, kBinarySize<ZVector3>, kNumComponents<ZVector3>});
    // Text without points leaves the earlier ones in place.
    if (io.IsText() && count == 0)
        return;

    m_points.Resize(count);
    io.Each("\t\t%\n", m_points);
    if (io.GetReader() && !io.IsGood())
        io.Fail("UnExpected file-IO error");
}

// clang-format off
const ZPropertyAccessor ZGeometryPropertyAccessor{ZGeometry::kType, ZShapePropertyAccessor, {
    Property<&ZGeometry::GetPoints, &ZGeometry::SetPoints>(1, "points", kAnimatable | kList),
    Property<&ZGeometry::GetDeformerQueue, &ZGeometry::SetDeformerQueue>(2, "deformer_queue", kList, TypeId::kDeformer),
    Property<&ZGeometry::GetIntermediateObject, &ZGeometry::SetIntermediateObject>(3, "intermediate_object"),
}};
// clang-format on

} // namespace ZVK
