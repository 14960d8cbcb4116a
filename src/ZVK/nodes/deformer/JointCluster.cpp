#include <ZVK/nodes/deformer/JointCluster.h>

#include <ZVK/model/Property.h>
#include <ZVK/nodes/transform/Bone.h>

namespace ZVK
{

// clang-format off
const ZPropertyAccessor ZJointClusterPropertyAccessor{ZJointCluster::kType, ZDeformerPropertyAccessor, {
    Property<&ZJointCluster::GetWeights, &ZJointCluster::SetWeights>(3, "weights"),
    Property<&ZJointCluster::GetIndices, &ZJointCluster::SetIndices>(4, "indices"),
    Property<&ZJointCluster::GetInfluence, &ZJointCluster::SetInfluence>(5, "influence_joint", kNoFlags, TypeId::kBone),
}};
// clang-format on

} // namespace ZVK
