/*
 * Ties a cluster to its influence bone: deleting the cluster can take the bone along, and the
 * death of the bone makes NodeDeath false, whatever geometry is still affected.
 */
#include <ZVK/nodes/deformer/Cluster.h>

#include <ZVK/model/Property.h>
#include <ZVK/nodes/transform/Bone.h>

namespace ZVK
{

void ZCluster::PreDelete(std::set<u32>& ids)
{
    TakeAlong(GetInfluenceId(), ids);
}

bool ZCluster::NodeDeath(u32 id)
{
    // The bone is tested first, so for its id the base class is not asked and the affected list
    // stays as it was.
    return id != GetInfluenceId() && ZDeformer::NodeDeath(id);
}

// clang-format off
const ZPropertyAccessor ZClusterPropertyAccessor{ZCluster::kType, ZDeformerPropertyAccessor, {
    Property<&ZCluster::GetWeights, &ZCluster::SetWeights>(3, "weights", kList),
    Property<&ZCluster::GetIndices, &ZCluster::SetIndices>(4, "indices", kList),
    Property<&ZCluster::GetInfluence, &ZCluster::SetInfluence>(5, "influence", kNoFlags, TypeId::kBone),
}};
// clang-format on

} // namespace ZVK
