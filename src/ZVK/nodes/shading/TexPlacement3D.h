#pragma once

#include <ZVK/nodes/transform/Bone.h>

namespace ZVK
{

/// The transform that places a solid texture or an environment map in space.
class ZTexPlacement3D : public ZNode<ZTexPlacement3D, ZBone, TypeId::kTexPlacement3D>
{
public:
    using ZNode::ZNode;
};

} // namespace ZVK
