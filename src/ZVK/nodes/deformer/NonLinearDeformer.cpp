/*
 * Keeps the link to the handle bone by id, carries it through files, and publishes it as property
 * 3, after the two of the base deformer.
 */
#include <ZVK/nodes/deformer/NonLinearDeformer.h>

#include <ZVK/io/FieldIO.h>
#include <ZVK/model/Property.h>
#include <ZVK/nodes/transform/Bone.h>

namespace ZVK
{

ZBone* ZNonLinearDeformer::GetHandle() const
{
    return Resolve<ZBone>(m_handle);
}

bool ZNonLinearDeformer::NodeDeath(u32 id)
{
    // Unlike a cluster that loses its bone, this deformer can outlive its handle: the link goes
    // back to 0, and the base class decides by what is still affected.
    if (id == m_handle)
        m_handle = 0;
    return ZDeformer::NodeDeath(id);
}

void ZNonLinearDeformer::Fields(ZFieldIO& io)
{
    ZDeformer::Fields(io);
    io.Field("handle", m_handle);
}

// clang-format off
const ZPropertyAccessor ZNonLinearDeformerPropertyAccessor{ZNonLinearDeformer::kType, ZDeformerPropertyAccessor, {
    Property<&ZNonLinearDeformer::GetHandle, &ZNonLinearDeformer::SetHandle>(3, "handle", kNoFlags, TypeId::kBone),
}};
// clang-format on

} // namespace ZVK
