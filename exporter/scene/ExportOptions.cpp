/*
 * Turns an option string into typed settings and back into keys and values. One table ties each
 * key to its member: parsing first collects pairs of text, applying then visits the member with
 * Assign, and the echo visits it with Echo. As splitting ends before applying starts, an unmatched
 * quote leaves the constructor's settings at their defaults. A malformed number becomes 0 without
 * a message, while an unknown key resets all settings.
 */
#include "scene/ExportOptions.h"

#include "support/Messages.h"

#include <maya/MGlobal.h>
#include <maya/MStringArray.h>

#include <algorithm>
#include <optional>
#include <variant>

namespace ZVK
{

namespace
{

/// A float that may be negative.
struct Frame
{
    // The wrapper gives the variant a second kind of float member, so that std::visit picks
    // ParseFrame here and ParseFloat for a bare member pointer.
    float ExportOptions::*field;
};

struct Option
{
    std::string_view key;
    // The alternative that is held chooses both the parser and the output format.
    std::variant<bool ExportOptions::*, i32 ExportOptions::*, float ExportOptions::*, Frame,
                 std::string ExportOptions::*>
        field;
    // Off for keys that are accepted as input but left out of ToStringArray.
    bool echoed = true;
};

/// In the order of the echo.
constexpr Option kOptions[] = {
    {"-anim", &ExportOptions::anim},
    {"-ascii", &ExportOptions::ascii},
    {"-blendshape", &ExportOptions::blendShape},
    {"-camera", &ExportOptions::camera},
    {"-field", &ExportOptions::field},
    {"-ik", &ExportOptions::ik},
    {"-jointcluster", &ExportOptions::jointCluster},
    {"-lattice", &ExportOptions::lattice},
    {"-layers", &ExportOptions::layers},
    {"-light", &ExportOptions::light},
    {"-locator", &ExportOptions::locator},
    {"-material", &ExportOptions::material},
    {"-mesh", &ExportOptions::mesh},
    {"-nurbscurve", &ExportOptions::nurbsCurve},
    {"-nurbssurface", &ExportOptions::nurbsSurface},
    {"-particles", &ExportOptions::particles},
    {"-sets", &ExportOptions::sets},
    {"-selective", &ExportOptions::selective},
    {"-rlayers", &ExportOptions::renderLayers},
    {"-shaders", &ExportOptions::shaders},
    {"-skinning", &ExportOptions::skinning},
    {"-sounds", &ExportOptions::sounds},
    {"-textures", &ExportOptions::textures},
    {"-vtxcolours", &ExportOptions::vtxColours},
    {"-vtxnormals", &ExportOptions::vtxNormals},
    {"-vtxuvs", &ExportOptions::vtxUvs},
    {"-volumes", &ExportOptions::volumes},
    {"-compact", &ExportOptions::compact},
    {"-nonlinear", &ExportOptions::nonLinear},
    {"-clusters", &ExportOptions::clusters},
    {"-constraints", &ExportOptions::constraints},
    {"-jiggle", &ExportOptions::jiggle},
    {"-wire", &ExportOptions::wire},
    {"-wrap", &ExportOptions::wrap},
    {"-sculpt", &ExportOptions::sculpt},
    {"-fbxskinfix", &ExportOptions::fbxSkinFix},
    {"-dynamic_attrs", &ExportOptions::dynamicAttrs},
    {"-animTakeOptions", &ExportOptions::animTakeOptions},
    {"-timeline", &ExportOptions::timeline},
    {"-start", Frame{&ExportOptions::start}},
    {"-end", Frame{&ExportOptions::end}},
    {"-texture_filtering", &ExportOptions::textureFiltering},
    {"-zvk_version", &ExportOptions::version},
    {"-flagfile", &ExportOptions::flagFile},
    {"-luaext", &ExportOptions::luaExt},
    {"-animlist", &ExportOptions::animList},
    {"-remove_scale", &ExportOptions::removeScale},
    {"-scaling_factor", &ExportOptions::scalingFactor},
    {"-stripNamespaces", &ExportOptions::stripNamespaces},
    {"-tangents", &ExportOptions::tangents, false},
    {"-zvk_new_mesh", &ExportOptions::newMesh, false},
    {"-zvk_new_anims", &ExportOptions::newAnims, false},
};

const Option* FindOption(std::string_view key)
{
    // The match is exact and case-sensitive, and the key includes its leading "-".
    const auto* found = std::ranges::find(kOptions, key, &Option::key);
    return found != std::end(kOptions) ? found : nullptr;
}

float ParseFrame(std::string_view text)
{
    // Subtracting keeps a malformed number from becoming -0.
    return text.starts_with('-') ? 0 - ParseFloat(text.substr(1)) : ParseFloat(text);
}

// It needs an overload for each alternative of Option::field, as does Echo; std::visit does not
// compile when one is missing.
struct Assign
{
    ExportOptions& options;
    const std::string& value;

    void operator()(bool ExportOptions::*field) const { options.*field = ParseBool(value); }
    void operator()(i32 ExportOptions::*field) const { options.*field = ParseInt(value); }
    void operator()(float ExportOptions::*field) const { options.*field = ParseFloat(value); }
    void operator()(Frame frame) const { options.*frame.field = ParseFrame(value); }
    void operator()(std::string ExportOptions::*field) const { options.*field = value; }
};

/// printf's "%f".
std::string SixDecimals(float value)
{
    // The longest finite float takes 47 characters: a sign, 39 digits, the point and 6 decimals.
    // The conversion therefore cannot run out of room, and its error code is not looked at.
    char text[64];
    return {text, std::to_chars(std::begin(text), std::end(text), value, std::chars_format::fixed, 6).ptr};
}

struct Echo
{
    const ExportOptions& options;

    std::string operator()(bool ExportOptions::*field) const { return options.*field ? "1" : "0"; }
    std::string operator()(i32 ExportOptions::*field) const { return NumberToString(options.*field); }
    std::string operator()(float ExportOptions::*field) const { return SixDecimals(options.*field); }
    std::string operator()(Frame frame) const { return SixDecimals(options.*frame.field); }
    std::string operator()(std::string ExportOptions::*field) const { return options.*field; }
};

/// Cuts the first `size` characters, or all there are, off the text.
std::string_view Take(std::string_view& text, std::size_t size)
{
    // A size of npos, from a search that found nothing, takes the whole rest. That is how the loop
    // in ParseOptionString comes to its end.
    const std::string_view taken = text.substr(0, size);
    text.remove_prefix(taken.size());
    return taken;
}

std::string_view TakeKey(std::string_view& text)
{
    // The search starts at 1 because character 0 is the "-", which is not in the set. From
    // "-ascii=0;" this takes "-ascii" and leaves "=0;".
    return Take(text, text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_", 1));
}

/// Nothing when the closing quote is missing.
std::optional<std::string> TakeQuotedValue(std::string_view& text)
{
    using namespace std::string_view_literals;
    constexpr std::string_view kEscapes = "\"\\nrt0";
    // Parallel to kEscapes: the character after a backslash is looked up there, and its position
    // picks the meaning here. The sv suffix keeps the final NUL, at which a plain literal would
    // end.
    constexpr std::string_view kMeanings = "\"\\\n\r\t\0"sv;

    std::string value;
    // Starts behind the opening quote.
    for (std::size_t i = 1; i < text.size(); ++i)
    {
        if (text[i] == '"')
        {
            text.remove_prefix(i + 1);
            return value;
        }
        // An unknown escape is dropped whole, so a\qb gives ab. A backslash at the very end moves
        // i past the text, and the value counts as unclosed.
        if (text[i] != '\\')
            value += text[i];
        else if (++i < text.size() && kEscapes.find(text[i]) != std::string_view::npos)
            value += kMeanings[kEscapes.find(text[i])];
    }
    return std::nullopt;
}

/// The first character belongs to the value even when it is a separator.
std::string TakeUnquotedValue(std::string_view& text)
{
    using namespace std::string_view_literals;
    // The first character is normally the "=", which is erased below: "=-5;" is cut to "=-5" and
    // gives "-5". Any further "=" in the value goes too.
    std::string value(Take(text, text.find_first_of("\0\n\t ;"sv, 1)));
    std::erase(value, '=');
    return value;
}

template <Number T>
T ParseWhole(std::string_view text, std::string_view allowed)
{
    const char* const last = text.data() + text.size();
    T value = 0;
    // Both tests are needed. The character set keeps out signs, exponents and words such as "inf";
    // the end test catches "1.2.3", which has only allowed characters but is not one number. The
    // literal 0 is returned since value may already hold the part that was read.
    if (text.find_first_not_of(allowed) != std::string_view::npos || ParseNumber(text.data(), last, value) != last)
        return 0;
    return value;
}

} // namespace

bool ParseBool(std::string_view text)
{
    // Case matters: "True" is false, as is an empty value.
    return text == "true" || text == "on" || text == "yes" || text == "1";
}

i32 ParseInt(std::string_view text)
{
    return ParseWhole<i32>(text, "0123456789");
}

float ParseFloat(std::string_view text)
{
    return ParseWhole<float>(text, "0123456789.");
}

ExportOptions::ExportOptions(std::string_view text)
{
    if (!ParseOptionString(text))
    {
        // No pair has been applied at this point, and the status stays at kUnmatchedQuote, so
        // IsUsable is false.
        ShowError("Unmatched \"");
    }
    else if (!ApplyOptions())
    {
        // ApplyOptions stopped at the first unknown key, and this search meets the same one, so
        // the iterator cannot be the end.
        const auto unknown = std::ranges::find_if(pairs, [](const auto& pair) { return !FindOption(pair.first); });
        ShowWarning("Unknown export option " + unknown->first + " - the default options are used");
        // Pairs ahead of the unknown key have already changed their fields, hence the full reset.
        // It also makes the status usable again.
        SetDefaults();
    }
}

ExportOptions ExportOptions::FromOptionVar()
{
    MString text;
    MGlobal::getOptionVarValue("ZVK ExportOptions", text);
    return ExportOptions(text.asChar());
}

void ExportOptions::SetDefaults()
{
    // Assigning through the base class replaces only the members of ExportSettings.
    static_cast<ExportSettings&>(*this) = {};
    status = Status::kUsable;
}

bool ExportOptions::ParseOptionString(std::string_view text)
{
    // Whatever stands before the first ";;" is not read as options.
    if (const std::size_t prefixEnd = text.find(";;"); prefixEnd != std::string_view::npos)
        text.remove_prefix(prefixEnd + 2);

    // Each round starts at a "-", and what lies between a value and the next key is skipped, so
    // separators need no parsing. "-ascii=0;-anim=1;" gives the pairs ("-ascii", "0") and
    // ("-anim", "1"). A "-" inside a value starts no key, as the value is taken off whole.
    for (Take(text, text.find('-')); !text.empty(); Take(text, text.find('-')))
    {
        const std::string_view key = TakeKey(text);
        std::optional<std::string> value = text.starts_with('"') ? TakeQuotedValue(text) : TakeUnquotedValue(text);
        if (!value)
        {
            status = Status::kUnmatchedQuote;
            return false;
        }
        pairs.emplace_back(key, std::move(*value));
    }
    return true;
}

bool ExportOptions::ApplyOptions()
{
    // Pairs apply in the order of the text, so the last of several equal keys wins.
    for (const auto& [key, value] : pairs)
    {
        const Option* option = FindOption(key);
        if (!option)
        {
            status = Status::kUnknownKey;
            return false;
        }
        std::visit(Assign{*this, value}, option->field);
    }
    return true;
}

void ExportOptions::ToStringArray(MStringArray& strings) const
{
    for (const Option& option : kOptions)
    {
        const std::string value = std::visit(Echo{*this}, option.field);
        // An empty value is left out together with its key, which keeps the array strictly in
        // pairs.
        if (!option.echoed || value.empty())
            continue;
        strings.append(std::string(option.key).c_str());
        strings.append(value.c_str());
    }
}

const ExportOptions& GetExportOptions()
{
    static const ExportOptions defaults;
    const ExportOptions* current = CurrentOptions::Get();
    return current ? *current : defaults;
}

} // namespace ZVK
