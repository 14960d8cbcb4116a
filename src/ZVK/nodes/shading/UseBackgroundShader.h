#pragma once

#include <ZVK/nodes/shading/Material.h>

namespace ZVK
{

/// A material that shows what lies behind its surface.
class ZUseBackgroundShader : public ZNode<ZUseBackgroundShader, ZMaterial, TypeId::kUseBackgroundShader>
{
public:
    using ZNode::ZNode;

protected:
    void ReadVersion3(ZFieldIO& io) override { ReadVersion3Head(io); }
};

} // namespace ZVK
