#pragma once

#include <ZVK/nodes/light/ExtendedLight.h>

namespace ZVK
{

/// A light that shines from a point, in all directions.
class ZPointLight : public ZNode<ZPointLight, ZExtendedLight, TypeId::kPointLight>
{
public:
    using ZNode::ZNode;
};

} // namespace ZVK
