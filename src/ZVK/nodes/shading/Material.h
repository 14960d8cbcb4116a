#pragma once

#include <ZVK/nodes/shading/ShadingNode.h>

namespace ZVK
{

class ZHwShader;
class ZInstance;

extern const ZPropertyAccessor ZMaterialPropertyAccessor;

/// The base of everything that an instance can be shaded with.
class ZMaterial : public ZNode<ZMaterial, ZShadingNode, TypeId::kMaterial>
{
public:
    using ZNode::ZNode;

    ZHwShader* GetHardwareShader() const;
    /// Refuses null too.
    bool SetHardwareShader(const ZBase* shader);

    const ZColour& GetDiffuse() const { return m_colour.colour; }
    void SetDiffuse(const ZColour& colour) { m_colour.colour = colour; }

    /// Appends each instance that uses the material, once for every group that does.
    bool GetInstances(ZArray<ZInstance*>& out) const;

    ZArray<ZColourChannel*> GetInputs() override { return {&m_colour}; }
    const ZPropertyAccessor* GetPropertyAccessor() const override { return &ZMaterialPropertyAccessor; }

protected:
    void Fields(ZFieldIO& io) override;

    u32 m_hardwareShader = 0;
    ZColourChannel m_colour{"colour", {0.65f, 0.65f, 0.65f, 1}};
};

} // namespace ZVK
