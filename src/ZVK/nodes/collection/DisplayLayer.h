#pragma once

#include <ZVK/nodes/collection/NodeCollection.h>

namespace ZVK
{

/// Nodes that are shown and hidden together.
class ZDisplayLayer : public ZNode<ZDisplayLayer, ZNodeCollection, TypeId::kDisplayLayer>
{
public:
    using ZNode::ZNode;
};

} // namespace ZVK
