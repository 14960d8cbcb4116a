#pragma once

#include <ZVK/nodes/geometry/Shape.h>

namespace ZVK
{

/// Marks a place in the scene, and has no data of its own.
class ZLocator : public ZNode<ZLocator, ZShape, TypeId::kLocator>
{
public:
    using ZNode::ZNode;
};

} // namespace ZVK
