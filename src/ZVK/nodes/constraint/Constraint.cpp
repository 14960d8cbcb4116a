/*
 * Keeps the targets of a constraint as three parallel lists of ids, names and weights, in which
 * one index means one target. Whatever adds or removes a target has to change all three, and the
 * number of ids counts as the number of targets. Fields moves the lists whole in binary and row by
 * row in text. The free functions at the end fit the class to its property table.
 */
#include <ZVK/nodes/constraint/Constraint.h>

#include <ZVK/io/FieldIO.h>
#include <ZVK/model/Property.h>

#include <unordered_map>

namespace ZVK
{

bool ZConstraint::SetConstrained(const ZBase* node)
{
    return Link(m_affected, node, TypeId::kBone);
}

bool ZConstraint::SetTargets(const ZArray<ZBase*>& nodes)
{
    // Checked before anything changes, so a refusal leaves the former targets as they were.
    if (!std::ranges::all_of(nodes, [this](const ZBase* node) { return IsValidNode(node); }))
        return false;

    // Weights and names follow the node, not the place: if A and B have 0.3 and 0.7, setting B, C
    // gives 0.7 and 0.
    std::unordered_map<const ZBase*, u32> formerIndices;
    for (u32 i = 0; i < GetNumTargets(); ++i)
        formerIndices[GetTarget(i)] = i;

    ZArray<std::string> names;
    ZArray<float> weights;
    for (const ZBase* node : nodes)
    {
        const auto former = formerIndices.find(node);
        const bool isNew = former == formerIndices.end();
        names.Append(isNew ? node->GetName() : m_targetNames[former->second]);
        weights.Append(isNew ? 0 : m_weights[former->second]);
    }
    // The former lists are replaced only here, since the loop above still copies from them.
    m_targetIds = IdsOf(nodes);
    m_targetNames = std::move(names);
    m_weights = std::move(weights);
    return true;
}

bool ZConstraint::SetWeight(u32 index, float weight)
{
    if (index >= GetNumTargets())
        return false;
    m_weights[index] = weight;
    return true;
}

bool ZConstraint::NodeDeath(u32 id)
{
    // Runs backwards because a removal shifts the entries behind it. A node that is listed twice
    // loses both entries.
    for (u32 i = GetNumTargets(); i-- > 0;)
        if (m_targetIds[i] == id)
        {
            m_targetIds.RemoveAt(i);
            m_targetNames.RemoveAt(i);
            m_weights.RemoveAt(i);
        }
    if (m_affected == id)
        m_affected = 0;
    return ZBone::NodeDeath(id);
}

void ZConstraint::ResizeTargets(u32 count)
{
    m_targetIds.Resize(count);
    m_targetNames.Resize(count);
    m_weights.Resize(count);
}

void ZConstraint::Fields(ZFieldIO& io)
{
    ZBone::Fields(io);
    io.Field("affected", m_affected);
    if (io.IsBinary())
    {
        io.Array(m_targetIds);
        io.Array(m_weights);
        io.Array(m_targetNames);
        // The lists are counted apart here, and may disagree. The ids decide.
        ResizeTargets(GetNumTargets());
        return;
    }

    // An id, a name and a weight: as many bytes as in binary, and as many words.
    constexpr u32 kLeastTargetBytes = 10;
    constexpr u32 kTokensPerTarget = 3;
    // A copy, because GetNumTargets grows with the loop while reading.
    u32 count = GetNumTargets();
    io.Field("num_targets", Count{count, kLeastTargetBytes, kTokensPerTarget});
    // A target takes many times the memory of its line: each is made as it is read.
    for (u32 i = 0; i < count && io.IsGood(); ++i)
    {
        if (io.IsReading())
            ResizeTargets(i + 1);
        io.Format("\t\t% % %\n", m_targetIds[i], m_targetNames[i], m_weights[i]);
    }
}

namespace
{

bool SetAllWeights(ZConstraint& constraint, const ZArray<float>& weights)
{
    // Refused before the loop, so a list of the wrong length changes no weight.
    if (weights.Size() != constraint.GetNumTargets())
    {
        GetLogger()->Logf(kLogError, "Number of target weights is not equal to the number of targets - %s.weights",
                          constraint.GetName());
        return false;
    }
    for (u32 i = 0; i < weights.Size(); ++i)
        constraint.SetWeight(i, weights[i]);
    return true;
}

// A target that does not resolve keeps its place in the list, so that the indices match those of
// the weights.
ZArray<ZBase*> GetAllTargets(const ZConstraint& constraint)
{
    ZArray<ZBase*> nodes;
    for (u32 i = 0; i < constraint.GetNumTargets(); ++i)
        nodes.Append(constraint.GetTarget(i));
    return nodes;
}

bool SetTargetBones(ZConstraint& constraint, const ZArray<ZBone*>& bones)
{
    // A list of ZBone pointers is no list of ZBase pointers, so it is copied one by one.
    ZArray<ZBase*> nodes;
    for (ZBone* bone : bones)
        nodes.Append(bone);
    return constraint.SetTargets(nodes);
}

bool SetConstrainedBone(ZConstraint& constraint, const ZBone* bone)
{
    // Null is refused here, although SetConstrained takes it to clear the link.
    return bone && constraint.SetConstrained(bone);
}

} // namespace

// clang-format off
const ZPropertyAccessor ZConstraintPropertyAccessor{ZConstraint::kType, ZBonePropertyAccessor, {
    Property<&ZConstraint::GetWeights, &SetAllWeights>(56, "weights", kAnimatable),
    Property<&GetAllTargets, &SetTargetBones>(57, "targets", kList, TypeId::kBone),
    Property<&ZConstraint::GetConstrained, &SetConstrainedBone>(58, "constrained", kNoFlags, TypeId::kBone),
}};
// clang-format on

} // namespace ZVK
