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
    const ZColourChannel& GetDiffuseChannel() const { return m_colour; }

    /// Appends each instance that uses the material, once for every group that does.
    bool GetInstances(ZArray<ZInstance*>& out) const;

    ZArray<ZColourChannel*> GetInputs() override { return {&m_colour}; }
    const ZPropertyAccessor* GetPropertyAccessor() const override { return &ZMaterialPropertyAccessor; }

protected:
    /// What every material of a version-3 file begins with, whether or not its class has a use for it.
    struct Version3Head
    {
        ZColourChannel ambient{"ambient_color"};
        ZColourChannel colour{"color"};
        ZColourChannel specular{"specular_color"};
        ZColourChannel incandescence{"incandescence"};
        ZColourChannel transparency{"transparency"};
        float shininess = 0; ///< in the binary form only
        u32 bumpMap = 0;
        u32 envMap = 0;
    };

    void Fields(ZFieldIO& io) override;

    /// Reads, in a version-3 file, what stands in place of the material's fields. A custom material has nothing there.
    virtual void ReadVersion3(ZFieldIO& /*io*/) {}
    /// Keeps the colour and the hardware shader, and hands over the rest.
    Version3Head ReadVersion3Head(ZFieldIO& io);

private:
    u32 m_hardwareShader = 0;
    ZColourChannel m_colour{"colour", 0.65f, 0.65f, 0.65f, 1};
};

} // namespace ZVK
