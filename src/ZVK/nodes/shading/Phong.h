#pragma once

#include <ZVK/nodes/shading/Specular.h>

namespace ZVK
{

/// A Phong material, whose shininess is the cosine power.
class ZPhong : public ZNode<ZPhong, ZSpecular, TypeId::kPhong>
{
public:
    using ZNode::ZNode;

protected:
    void Fields(ZFieldIO& io) override;
};

} // namespace ZVK
