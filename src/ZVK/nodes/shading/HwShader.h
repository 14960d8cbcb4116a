#pragma once

#include <ZVK/model/Base.h>

namespace ZVK
{

/// A hardware shader for materials to point to. All that it has to say is in its extra attributes.
class ZHwShader : public ZNode<ZHwShader, ZBase, TypeId::kHwShader>
{
public:
    using ZNode::ZNode;
};

} // namespace ZVK
