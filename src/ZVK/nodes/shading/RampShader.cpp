/*
 * Transfers a set of ramps, each a list of keys, after the surface shader's fields, and gives
 * access to them by index. Lower ramps hold colour channels and the rest plain numbers;
 * HoldsColours draws that line for both the file form and the list of inputs.
 */
#include <ZVK/nodes/shading/RampShader.h>

#include <ZVK/io/FieldIO.h>

namespace ZVK
{
namespace
{

// Indexed by ramp. These are also the keywords in the file, so a changed spelling changes the
// format.
constexpr const char* kRampNames[ZRampShader::kNumRamps] = {
    "colour_ramp",      "specular_ramp",          "transparency_ramp", "emission_ramp",
    "environment_ramp", "specular_roll_off_ramp", "reflectivity_ramp",
};

// One above kSpline. Its word, "kInvalid", reads back as kSpline.
constexpr u32 kInvalidInterpolation = ZRampShader::kSpline + 1;

constexpr ZCodeWord kInterpolationWords[] = {
    {kInvalidInterpolation, "kInvalid"}, {ZRampShader::kNone, "kNone"},     {ZRampShader::kLinear, "kLinear"},
    {ZRampShader::kSmooth, "kSmooth"},   {ZRampShader::kSpline, "kSpline"},
};

constexpr u32 kLeastKeyBytes = 12;
// A number key is the smaller kind in text: three keywords with one value each make 6 tokens.
constexpr u32 kLeastKeyTokens = 6;

bool HoldsColours(u32 ramp)
{
    return ramp < ZRampShader::kSpecularRollOffRamp;
}

struct InterpolationWord
{
    u32& code;

    void Fields(ZFieldIO& io) const
    {
        // A text read takes the token itself instead of using Worded, so that an unknown word
        // gives kSpline.
        if (ZTextReader* in = io.GetReader())
            code = ZRampShader::InterpolationFromWord(in->ReadToken());
        else
            io.Values(Worded{code, kInterpolationWords});
    }
};

void KeyFields(ZFieldIO& io, ZRampShader::Key& key, bool isColour)
{
    if (isColour)
        io.Values(key.value);
    else
        io.Format("\t\tvalue %\n", key.number);
    io.Format("\t\tposition %\n", key.position);
    io.Format("\t\tinterp_type %\n", InterpolationWord{key.interpolation});
}

} // namespace

const char* ZRampShader::GetRampName(u32 ramp)
{
    return ramp < kNumRamps ? kRampNames[ramp] : "Invalid";
}

u32 ZRampShader::InterpolationFromWord(std::string_view word)
{
    // "kLinear" gives kLinear, while "kInvalid" is found but still gives kSpline. The test against
    // the end must come first, since row->code cannot be read there.
    const ZCodeWord* const row = std::ranges::find(kInterpolationWords, word, &ZCodeWord::word);
    return row != std::end(kInterpolationWords) && row->code != kInvalidInterpolation ? row->code : kSpline;
}

std::span<const ZRampShader::Key> ZRampShader::GetKeys(u32 ramp) const
{
    if (ramp >= kNumRamps)
        return {};
    return {m_ramps[ramp].begin(), m_ramps[ramp].Size()};
}

ZArray<ZColourChannel*> ZRampShader::GetInputs()
{
    ZArray<ZColourChannel*> inputs = ZSurfaceShader::GetInputs();
    // Relies on the colour ramps coming first: the loop stops at kSpecularRollOffRamp, so the
    // channels in keys of number ramps are not listed.
    for (u32 ramp = 0; HoldsColours(ramp); ++ramp)
        for (Key& key : m_ramps[ramp])
            inputs.Append(&key.value);
    return inputs;
}

void ZRampShader::Fields(ZFieldIO& io)
{
    ZSurfaceShader::Fields(io);
    if (!io.Since(4))
        return;
    for (u32 ramp = 0; ramp < kNumRamps; ++ramp)
    {
        if (ramp > 0)
            io.Format("\n");
        // The size comes first, so that a read knows how many keys follow.
        io.Field(kRampNames[ramp], SizeOf(m_ramps[ramp], kLeastKeyBytes, kLeastKeyTokens));
        for (Key& key : io.Elements(m_ramps[ramp]))
        {
            if (&key != m_ramps[ramp].begin())
                io.Format("\n");
            KeyFields(io, key, HoldsColours(ramp));
        }
    }
}

} // namespace ZVK
