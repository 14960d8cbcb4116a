#pragma once

#include <ZVK/nodes/shading/Material.h>

namespace ZVK
{

class ZBumpMap;
class ZEnvMap;

extern const ZPropertyAccessor ZLambertPropertyAccessor;

/// A matte material, and the base of the shiny ones.
class ZLambert : public ZNode<ZLambert, ZMaterial, TypeId::kLambert>
{
public:
    using ZNode::ZNode;

    const ZColour& GetAmbient() const { return m_ambient.colour; }
    void SetAmbient(const ZColour& colour) { m_ambient.colour = colour; }
    const ZColourChannel& GetAmbientChannel() const { return m_ambient; }
    const ZColour& GetEmission() const { return m_incandescence.colour; }
    void SetEmission(const ZColour& colour) { m_incandescence.colour = colour; }
    const ZColourChannel& GetEmissionChannel() const { return m_incandescence; }
    const ZColour& GetTransparency() const { return m_transparency.colour; }
    void SetTransparency(const ZColour& colour) { m_transparency.colour = colour; }
    const ZColourChannel& GetTransparencyChannel() const { return m_transparency; }

    /// The setters take null and any node of this model; the getters give null for one of another class.
    ZBumpMap* GetBumpMap() const;
    bool SetBumpMap(const ZBase* map) { return Link(m_bumpMap.input, map, TypeId::kBase); }
    ZEnvMap* GetEnvMap() const;
    bool SetEnvMap(const ZBase* map) { return Link(m_envMap, map, TypeId::kBase); }

    /// The environment map is not among them, so its id outlives it.
    ZArray<ZColourChannel*> GetInputs() override;
    const ZPropertyAccessor* GetPropertyAccessor() const override { return &ZLambertPropertyAccessor; }

protected:
    void Fields(ZFieldIO& io) override;
    void ReadVersion3(ZFieldIO& io) override { TakeVersion3Head(ReadVersion3Head(io)); }
    virtual void TakeVersion3Head(const Version3Head& head);

private:
    ZColourChannel m_ambient{"ambient_colour", 0.2f, 0.2f, 0.2f, 1};
    ZColourChannel m_incandescence{"incandescence"};
    ZColourChannel m_transparency{"transparency"};
    ZColourChannel m_bumpMap{"bump_map"}; ///< files carry only its input
    u32 m_envMap = 0;
};

} // namespace ZVK
