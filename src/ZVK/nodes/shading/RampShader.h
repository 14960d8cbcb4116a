#pragma once

#include <ZVK/nodes/shading/SurfaceShader.h>

#include <span>

namespace ZVK
{

/// A material whose colours and coefficients each vary along a ramp of keys.
class ZRampShader : public ZNode<ZRampShader, ZSurfaceShader, TypeId::kRampShader>
{
public:
    /// The least that a key of a ramp takes in a file.
    static constexpr u32 kLeastKeyBytes = 12;
    static constexpr u32 kLeastKeyTokens = 6;

    enum Ramp : u32
    {
        kColourRamp,
        kSpecularRamp,
        kTransparencyRamp,
        kEmissionRamp,
        kEnvironmentRamp,
        kSpecularRollOffRamp, ///< this one and the next hold numbers, the others colours
        kReflectivityRamp,
        kNumRamps,
    };

    enum Interpolation : u32
    {
        kNone,
        kLinear,
        kSmooth,
        kSpline,
    };

    struct Key
    {
        ZColourChannel value{"value"}; ///< in a ramp of colours
        float number = 0;              ///< in a ramp of numbers
        float position = 0;
        u32 interpolation = kNone;
    };

    using ZNode::ZNode;

    /// Its keyword in the text form; "Invalid" for no ramp.
    static const char* GetRampName(u32 ramp);
    /// `kSpline` for a word that it does not know.
    static u32 InterpolationFromWord(std::string_view word);

    /// In file order, which need not be that of their positions. None for no ramp.
    std::span<const Key> GetKeys(u32 ramp) const;

    ZArray<ZColourChannel*> GetInputs() override;

protected:
    void Fields(ZFieldIO& io) override;
    void ReadVersion3(ZFieldIO& io) override { ReadVersion3Head(io); }

private:
    std::array<ZArray<Key>, kNumRamps> m_ramps;
};

} // namespace ZVK
