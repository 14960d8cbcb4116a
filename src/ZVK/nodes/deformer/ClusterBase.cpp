/*
 * Carries the bone and the weighted points of a cluster to and from files, as two arrays in binary
 * and as lines of one index and one weight in text.
 */
#include <ZVK/nodes/deformer/ClusterBase.h>

#include <ZVK/io/FieldIO.h>
#include <ZVK/nodes/transform/Bone.h>

namespace ZVK
{

ZBone* ZClusterBase::GetInfluence() const
{
    return Resolve<ZBone>(m_jointId);
}

void ZClusterBase::Fields(ZFieldIO& io)
{
    ZDeformer::Fields(io);
    io.Field("joint_id", m_jointId);
    if (io.IsText())
        return TextMembers(io);
    io.Array(m_indices);
    io.Array(m_weights);
}

void ZClusterBase::TextMembers(ZFieldIO& io)
{
    io.Format("\t\tnum_weights %\n", SizeOf(m_indices));
    // Reading makes room first, so that each pair has a weight to land in. In writing, indices 4
    // and 7 with the single weight 0.5 give the pairs 4 0.5 and 7 0.
    if (io.IsReading())
        m_weights.Resize(m_indices.Size());
    float missing = 0;
    for (u32 i = 0; i < m_indices.Size(); ++i)
        io.Format("\t\t\t% %\n", m_indices[i], i < m_weights.Size() ? m_weights[i] : missing);
}

} // namespace ZVK
