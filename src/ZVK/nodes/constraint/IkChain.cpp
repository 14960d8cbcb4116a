/*
 * Holds the bones, the handle and the pole constraint of an IK chain as ids, next to plain solver
 * settings. The getters resolve the ids on each call, and NodeDeath drops the id of a node that
 * goes away. Fields fixes the order of the settings in the stream.
 */
#include <ZVK/nodes/constraint/IkChain.h>

#include <ZVK/io/FieldIO.h>
#include <ZVK/model/Property.h>
#include <ZVK/nodes/transform/Bone.h>

namespace ZVK
{

void ZIkChain::GetChain(ZArray<ZBone*>& out) const
{
    out = Resolve<ZBone>(m_chain);
}

bool ZIkChain::SetChain(const ZArray<ZBone*>& bones)
{
    // Comes ahead of the loop, which calls GetParent on the bones. Either refusal leaves the
    // former chain in place.
    if (!std::ranges::all_of(bones, [this](const ZBone* bone) { return IsValidNode(bone); }))
        return false;
    // For A, B, C this asks that A is the parent of B, and B of C. An empty list or a single bone
    // has no pair to compare and passes.
    for (u32 i = 1; i < bones.Size(); ++i)
        if (bones[i]->GetParent() != bones[i - 1])
            return false;
    m_chain = IdsOf(bones);
    return true;
}

ZBone* ZIkChain::GetHandle() const
{
    // Defined here because the header only declares ZBone and does not include it.
    return Resolve<ZBone>(m_handle);
}

ZBone* ZIkChain::GetPoleConstraint() const
{
    return Resolve<ZBone>(m_poleConstraint);
}

bool ZIkChain::NodeDeath(u32 id)
{
    // The parent rule of SetChain is not applied again: A, B, C without B stays as A, C.
    m_chain.RemoveFirst(id);
    if (m_poleConstraint == id)
        m_poleConstraint = 0;
    if (m_handle == id)
        m_handle = 0;
    return ZBase::NodeDeath(id);
}

void ZIkChain::Fields(ZFieldIO& io)
{
    ZBase::Fields(io);
    io.Field("handle", m_handle);
    io.Field("priority", m_priority);
    io.Field("max_iterations", m_maxIterations);
    // This call writes no line end: the settings up to pole_vector share one line of text.
    io.Format("\tweight %\tpoweight %\ttolerance %", m_weight, m_poweight, m_tolerance);
    io.Format("\tstickiness %\tpole_vector %\n", m_stickiness, m_poleVector);
    io.Format("\tpole_constraint %\tchain %\n\t\t", m_poleConstraint, SizeOf(m_chain));
    io.Each("% ", m_chain);
    io.Format("\n");
}

// clang-format off
const ZPropertyAccessor ZIkChainPropertyAccessor{ZIkChain::kType, ZRootPropertyAccessor, {
    Property<&ZIkChain::GetChain, &ZIkChain::SetChain>(1, "chain", kList, TypeId::kBone),
    Property<&ZIkChain::GetHandle, &ZIkChain::SetHandle>(2, "handle", kNoFlags, TypeId::kBone),
    Property<&ZIkChain::GetPriority, &ZIkChain::SetPriority>(3, "priority"),
    Property<&ZIkChain::GetMaxIterations, &ZIkChain::SetMaxIterations>(4, "max_iterations"),
    Property<&ZIkChain::GetWeight, &ZIkChain::SetWeight>(5, "weight"),
    Property<&ZIkChain::GetPoweight, &ZIkChain::SetPoweight>(6, "poweight"),
    Property<&ZIkChain::GetTolerance, &ZIkChain::SetTolerance>(7, "tolerance"),
    Property<&ZIkChain::GetStickiness, &ZIkChain::SetStickiness>(8, "stickiness"),
    Property<&ZIkChain::GetPoleVector, &ZIkChain::SetPoleVector>(9, "pole_vector"),
    Property<&ZIkChain::GetPoleConstraint, &ZIkChain::SetPoleConstraint>(10, "pole_constraint", kNoFlags,
                                                                         TypeId::kBone),
}};
// clang-format on

} // namespace ZVK
