#pragma once

#include <ZVK/nodes/collection/NodeCollection.h>

namespace ZVK
{

/// Nodes that are rendered together.
class ZRenderLayer : public ZNode<ZRenderLayer, ZNodeCollection, TypeId::kRenderLayer>
{
public:
    using ZNode::ZNode;
};

} // namespace ZVK
