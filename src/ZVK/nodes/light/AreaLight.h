#pragma once

#include <ZVK/nodes/light/ExtendedLight.h>

namespace ZVK
{

/// A light that shines from a rectangle.
class ZAreaLight : public ZNode<ZAreaLight, ZExtendedLight, TypeId::kAreaLight>
{
public:
    using ZNode::ZNode;
};

} // namespace ZVK
