/*
 * Writes each collected material as a chunk, in one of two layouts chosen by the version in the
 * export options. The node's API type picks a keyword and a body function, and the body runs
 * between the shared header and footer. Bodies are chains of small line writers joined with &&, so
 * the order of the operands is the order of the lines in the file, and the first false ends both
 * the chunk and the run over the materials. Specular materials build on the Lambert lines from
 * version 4, and layered and ramp shaders on those of the surface shader.
 */
#include "writers/Materials.h"

#include "output/LineWriters.h"
#include "scene/CustomNodeTypes.h"
#include "scene/ExportContext.h"
#include "scene/ExportOptions.h"
#include "support/Graph.h"
#include "support/PlugValues.h"
#include "writers/NodeChunk.h"
#include "writers/SettingLines.h"
#include "writers/ShadingInputs.h"

#include <maya/MFnAnisotropyShader.h>
#include <maya/MFnBlinnShader.h>
#include <maya/MFnLambertShader.h>
#include <maya/MFnPhongEShader.h>
#include <maya/MFnPhongShader.h>
#include <maya/MIntArray.h>

#include <algorithm>

namespace ZVK
{
namespace
{

// The two layouts differ in key names, in line order and in the word before an input's id. Version
// 3 still gets the old one, version 4 the new one.
bool HasOldLayout()
{
    return GetExportOptions().version < 4;
}

// The lines that materials share.

/// Nothing for an attribute that the node lacks.
std::optional<MFloatVector> ReadColour(const MFnDependencyNode& node, const std::string& attribute)
{
    // Each channel is read through a plug of its own: "color" leads to colorR, colorG and colorB.
    // A colour whose channels are named otherwise counts as missing.
    MFloatVector colour;
    const auto read = [&](char suffix, float& value) {
        const MPlug plug = FindPlug(node, (attribute + suffix).c_str());
        plug.getValue(value);
        return !plug.isNull();
    };
    // The chain stops at the first null plug, which can leave the colour half filled, so it is
    // handed out only when all three plugs exist.
    return read('R', colour.x) && read('G', colour.y) && read('B', colour.z) ? std::optional(colour) : std::nullopt;
}

/// A diffuse colour that is all but black is written as a grey.
MFloatVector AvoidBlack(const MFloatVector& colour)
{
    // All three channels must be below the limit: (0.005, 0, 0) becomes (0.6, 0.6, 0.6), while
    // (0.02, 0, 0) is kept as it is.
    constexpr float kDarkest = 0.01F;
    constexpr float kGrey = 0.6F;
    return colour.x < kDarkest && colour.y < kDarkest && colour.z < kDarkest ? MFloatVector(kGrey, kGrey, kGrey)
                                                                             : colour;
}

/// The colour and the id of the node that feeds it. The old layout knows no input but a file texture.
bool WriteColourInput(ExportStream& out, const MFnDependencyNode& node, const char* attribute, std::string_view key)
{
    const char* const inputWord = HasOldLayout() ? "tex" : "input";
    const std::optional<MFloatVector> colour = ReadColour(node, attribute);
    // The line is written even without the attribute. Its fourth number is then 0, where a colour
    // that was read has 1.
    if (!colour)
        return WriteLine(out, key, "0 0 0 0", inputWord, 0);

    const auto input =
        HasOldLayout() ? FindInput(node, attribute, {MFn::kFileTexture}) : FindInput(node, attribute, {});
    // The string_view makes this a comparison of text, not of pointers. Other attributes keep
    // their black: an outColor of 0 0 0 is written unchanged.
    const MFloatVector rgb = attribute == std::string_view("color") ? AvoidBlack(*colour) : *colour;
    // An empty optional means that the search itself failed. It ends the chunk here, before this
    // line is written.
    return input && WriteLine(out, key, rgb.x, rgb.y, rgb.z, 1, inputWord, IdForNode(*input));
}

/// The id is 0 for an attribute that the node lacks.
bool WriteReference(ExportStream& out, const MFnDependencyNode& node, const char* attribute, std::string_view key,
                    NodeKinds kinds)
{
    const MPlug plug = FindPlug(node, attribute);
    // A null object is still a value in the optional, so a missing attribute passes the test below
    // and gets its line. Only a search without a result leaves the optional empty and fails the
    // call.
    const std::optional<MObject> input = plug.isNull() ? MObject() : FindInput(plug, kinds);
    return input && WriteLine(out, key, IdForNode(*input));
}

// The empty set of kinds sets no limit, so a node of any type can be the input here, unlike in the
// two functions below.
bool WriteHwShaderRef(ExportStream& out, const MFnDependencyNode& node)
{
    return WriteReference(out, node, "hardwareShader", "hw_shader", {});
}

bool WriteBumpMapRef(ExportStream& out, const MFnDependencyNode& node)
{
    return WriteReference(out, node, "normalCamera", "bump_map", {MFn::kBump});
}

// Takes an input only if it is a spherical or a cubic environment.
bool WriteEnvMapRef(ExportStream& out, const MFnDependencyNode& node)
{
    return WriteReference(out, node, "rc", "env_map", {MFn::kEnvSphere, MFn::kEnvCube});
}

/// The attributes behind those colours of the old layout that differ from one kind of material to the next.
struct OldInputs
{
    // Callers name just the members that differ, as in {.specular = "whiteness"}; the others keep
    // these attribute names.
    const char* colour = "color";
    const char* specular = "specularColor"; ///< null for no line
    const char* transparency = "transparency";
};

/// What every material begins with below version 4.
bool WriteOldInputs(ExportStream& out, const MFnDependencyNode& node, const OldInputs& inputs = {})
{
    // A null specular attribute makes its operand true, so the chain goes on without a
    // specular_color line. The three references come last, with the hardware shader at the very
    // end.
    return WriteColourInput(out, node, "ambientColor", "ambient_color") &&
           WriteColourInput(out, node, inputs.colour, "color") &&
           (!inputs.specular || WriteColourInput(out, node, inputs.specular, "specular_color")) &&
           WriteColourInput(out, node, "incandescence", "incandescence") &&
           WriteColourInput(out, node, inputs.transparency, "transparency") && WriteBumpMapRef(out, node) &&
           WriteEnvMapRef(out, node) && WriteHwShaderRef(out, node);
}

/// What every material begins with from version 4.
bool WriteMaterialInputs(ExportStream& out, const MFnDependencyNode& node, const char* colour = "color")
{
    // Here the hardware shader comes first, ahead of the colour, and the key is "colour" where the
    // old layout has "color".
    return WriteHwShaderRef(out, node) && WriteColourInput(out, node, colour, "colour");
}

// The Lambert family.

bool WriteLambertShader(ExportStream& out, const MFnLambertShader& shader)
{
    // A Lambert has no specular colour, so the old block leaves that line out instead of filling
    // it with zeros.
    if (HasOldLayout())
        return WriteOldInputs(out, shader, {.specular = nullptr});
    return WriteMaterialInputs(out, shader) && WriteColourInput(out, shader, "ambientColor", "ambient_colour") &&
           WriteColourInput(out, shader, "incandescence", "incandescence") &&
           WriteColourInput(out, shader, "transparency", "transparency") && WriteBumpMapRef(out, shader) &&
           WriteEnvMapRef(out, shader);
}

// The old layout has its specular line in the middle of the block, so it cannot be added after the
// Lambert lines. That is why the layout is tested here and not left to WriteLambertShader.
// `oldInputs` has no effect from version 4, where the attribute is specularColor for each caller.
bool WriteSpecularInputs(ExportStream& out, const MFnLambertShader& shader, const OldInputs& oldInputs = {})
{
    if (HasOldLayout())
        return WriteOldInputs(out, shader, oldInputs);
    return WriteLambertShader(out, shader) && WriteColourInput(out, shader, "specularColor", "specular_colour");
}

// The two lines after the shared inputs are the same in both layouts. Each value comes from
// calling the given member function on the shader.
bool WriteBlinnShader(ExportStream& out, const MFnBlinnShader& shader)
{
    return WriteSpecularInputs(out, shader) &&
           WriteQueriedLine(out, "eccentricity", shader, &MFnBlinnShader::eccentricity) &&
           WriteQueriedLine(out, "specular_roll_off", shader, &MFnBlinnShader::specularRollOff);
}

// Maya's cosine power is the value behind the shininess key.
bool WritePhongShader(ExportStream& out, const MFnPhongShader& shader)
{
    return WriteSpecularInputs(out, shader) && WriteQueriedLine(out, "shininess", shader, &MFnPhongShader::cosPower);
}

// Below version 4 the specular_color line is read from whiteness; from version 4 specular_colour
// is read from specularColor.
bool WritePhongEShader(ExportStream& out, const MFnPhongEShader& shader)
{
    return WriteSpecularInputs(out, shader, {.specular = "whiteness"}) &&
           WriteQueriedLine(out, "highlight_size", shader, &MFnPhongEShader::highlightSize) &&
           WriteQueriedLine(out, "roughness", shader, &MFnPhongEShader::roughness);
}

bool WriteAnisotropicShader(ExportStream& out, const MFnAnisotropyShader& shader)
{
    using Shader = MFnAnisotropyShader;
    return WriteSpecularInputs(out, shader) && WriteQueriedLine(out, "tangentu", shader, &Shader::tangentUCamera) &&
           WriteQueriedLine(out, "tangentv", shader, &Shader::tangentVCamera) &&
           WriteQueriedLine(out, "correlation_x", shader, &Shader::correlationX) &&
           WriteQueriedLine(out, "correlation_y", shader, &Shader::correlationY) &&
           WriteQueriedLine(out, "roughness", shader, &Shader::roughness) &&
           WriteQueriedLine(out, "rotate_angle", shader, &Shader::rotateAngle) &&
           WriteQueriedLine(out, "refractive_index", shader, &Shader::refractiveIndex) &&
           WriteQueriedLine(out, "anisotropic_reflectivity", shader, &Shader::anisotropicReflectivity);
}

// The shaders that are no lighting model of their own.

bool WriteSurfaceShader(ExportStream& out, const MFnDependencyNode& shader)
{
    // The old block also asks for colours such as ambientColor. Any that the node lacks come out
    // as zeros, so the block keeps its full set of lines.
    if (HasOldLayout())
        return WriteOldInputs(out, shader, {.colour = "outColor", .transparency = "outTransparency"});
    return WriteMaterialInputs(out, shader, "outColor") &&
           WriteColourInput(out, shader, "outTransparency", "transparency");
}

bool WriteUseBackgroundShader(ExportStream& out, const MFnDependencyNode& shader)
{
    return HasOldLayout() ? WriteOldInputs(out, shader) : WriteMaterialInputs(out, shader);
}

// A custom node need not have any of these attributes: a missing colour is written as zeros and a
// missing reference as id 0.
bool WriteCustomMaterial(ExportStream& out, const MFnDependencyNode& shader)
{
    return WriteMaterialInputs(out, shader) && WriteBumpMapRef(out, shader) && WriteEnvMapRef(out, shader);
}

// A connection on either side of the child plug counts, not just one that feeds it.
u32 IdConnectedToChild(const MPlug& compound, unsigned child)
{
    return IdForNode(FirstConnectedNode(compound.child(child), Side::kEither));
}

/// A colour of a layer or of a ramp's entry.
bool WriteChildInput(ExportStream& out, const MPlug& compound, unsigned child, std::string_view key)
{
    // A child that cannot be read ends the chunk, with no line of zeros in its place. Black is
    // also kept here, as these colours do not pass through AvoidBlack.
    const auto colour = ReadChild<MFloatVector>(compound, child);
    return colour &&
           WriteLine(out, key, colour->x, colour->y, colour->z, 1, "input", IdConnectedToChild(compound, child));
}

/// Writes the items with an empty line between each two, and stops at the first that fails.
template <class Items, class Write>
bool WriteApart(ExportStream& out, const Items& items, Write write)
{
    // The exchange gives "" for the first item and a line end for each later one, so three items
    // get two empty lines and none before the first or after the last. This needs each item to end
    // its own last line.
    const char* separator = "";
    return std::ranges::all_of(items, [&](const auto& item) {
        out << std::exchange(separator, "\n");
        return write(item);
    });
}

bool WriteCompositingFlag(ExportStream& out, const MFnDependencyNode& shader)
{
    int flag = 0;
    return ReadPlug(shader, "compositingFlag", flag) && WriteIntLine(out, "compositing_flag", flag);
}

/// The old layout has no colours for the layers, only a list of ids for each of their three children.
bool WriteOldLayers(ExportStream& out, const std::vector<MPlug>& layers)
{
    // Counts along with the keys: child 0 of each layer fills colour_inputs, child 1
    // transparency_inputs and child 2 glow_inputs. Changing the order of the keys would put ids
    // under the wrong one.
    unsigned child = 0;
    for (const char* key : {"colour_inputs", "transparency_inputs", "glow_inputs"})
    {
        MIntArray ids;
        // One id goes in for each layer, so the three lists have equal length and the same
        // position in each means the same layer.
        for (const MPlug& layer : layers)
            ids.append(static_cast<int>(IdConnectedToChild(layer, child)));
        WriteIntArrayLine(out, key, ids);
        ++child;
    }
    // The results of the array lines are not looked at one by one; the state of the stream answers
    // for them together.
    return out.IsGood();
}

// The count comes first, and then three lines for each layer, one step further in. The indent
// lasts until the returned expression has been worked out.
bool WriteLayers(ExportStream& out, const std::vector<MPlug>& layers)
{
    WriteLine(out, "inputs", layers.size());
    const ScopedIndent indent(out);
    return WriteApart(out, layers, [&](const MPlug& layer) {
        return WriteChildInput(out, layer, 0, "colour") && WriteChildInput(out, layer, 1, "transparency") &&
               WriteChildInput(out, layer, 2, "glow");
    });
}

bool WriteLayeredShader(ExportStream& out, const MFnDependencyNode& shader)
{
    // The layers are looked up before the first line of the body, so a failed lookup leaves
    // nothing but the header behind.
    const auto layers = FindLayers(shader);
    if (!layers || !WriteSurfaceShader(out, shader))
        return false;
    // The compositing flag follows the id lists in the old layout but precedes the layers in the
    // new one.
    return HasOldLayout() ? WriteOldLayers(out, *layers) && WriteCompositingFlag(out, shader)
                          : WriteCompositingFlag(out, shader) && WriteLayers(out, *layers);
}

// The indices of an entry's children in Maya's compound. The last name is their number, 3, which
// WriteRampEntries uses to check an entry's form.
enum RampChild : unsigned
{
    kPosition,
    kValue,
    kInterpolation,
    kNumRampChildren
};

// Has the same parameters as WriteChildInput, so that WriteRampEntry can choose between the two
// through one function pointer.
bool WriteChildNumber(ExportStream& out, const MPlug& compound, unsigned child, std::string_view key)
{
    const auto number = ReadChild<float>(compound, child);
    return number && WriteLine(out, key, *number);
}

bool WriteRampEntry(ExportStream& out, const MPlug& entry, bool isColour)
{
    // Indexed by the attribute's value, so the order matters: 0 gives kNone and 2 gives kSmooth,
    // while 4 lies past the end and gives kInvalid.
    static constexpr const char* kInterpolations[] = {"kNone", "kLinear", "kSmooth", "kSpline"};

    const auto writeValue = isColour ? WriteChildInput : WriteChildNumber;
    // The value is written before the position, the reverse of their order in the compound.
    if (!writeValue(out, entry, kValue, "value") || !WriteChildNumber(out, entry, kPosition, "position"))
        return false;
    const auto interpolation = ReadChild<int>(entry, kInterpolation);
    // A reader takes the next word, whatever it is, so there is one for every value.
    return interpolation && WriteLine(out, "interp_type", WordFor(*interpolation, kInterpolations, "kInvalid"));
}

/// Passes on whether a plug has the form of a ramp or of its entry, and says why if not.
bool CheckRampForm(const MPlug& plug, const MStatus& status, bool hasForm)
{
    // The message about the form appears only if Maya answered the query. After a failed call
    // `hasForm` says nothing about the plug, so just the status is reported.
    if (Check(status) && !hasForm)
        ShowError("Unable to export " + ToString(plug.info()) +
                  ": a ramp is an array of position, value and interpolation");
    return status && hasForm;
}

bool WriteRampShader(ExportStream& out, const MFnDependencyNode& shader)
{
    struct Ramp
    {
        const char* key = "";
        const char* attribute = "";
        // True by default, so only the ramps of plain numbers in the table below have to say
        // otherwise.
        bool isColour = true;
    };
    static constexpr Ramp kRamps[] = {
        {"colour_ramp", "color"},
        {"specular_ramp", "specularColor"},
        {"transparency_ramp", "transparency"},
        {"emission_ramp", "incandescence"},
        {"environment_ramp", "environment"},
        {"specular_roll_off_ramp", "specularRollOff", false},
        {"reflectivity_ramp", "reflectivity", false},
    };

    // The old layout has no ramps: the chunk holds just the common block.
    if (HasOldLayout())
        return WriteOldInputs(out, shader);
    return WriteSurfaceShader(out, shader) && WriteApart(out, kRamps, [&](const Ramp& ramp) {
               return WriteRampEntries(out, shader, ramp.attribute, ramp.key, ramp.isColour);
           });
}

// From a node to its chunk.

template <class FunctionSet>
bool WriteChunk(ExportStream& out, const MObject& node, std::string_view keyword,
                bool (*writeBody)(ExportStream&, const FunctionSet&))
{
    MStatus status;
    // The function set is attached before the header is written, so a node that does not fit it
    // leaves no open chunk. Its type is deduced from the second parameter of `writeBody`.
    const FunctionSet shader(node, &status);
    return Check(status) && WriteNodeHeader(out, node, keyword) && writeBody(out, shader) && WriteNodeFooter(out, node);
}

bool WriteMaterial(ExportStream& out, const MObject& node)
{
    // apiType gives the node's exact type and not a base, so a Blinn never lands in the Lambert
    // case although its function set derives from that of the Lambert.
    switch (node.apiType())
    {
    case MFn::kLambert:
        return WriteChunk(out, node, "LAMBERT", WriteLambertShader);
    case MFn::kBlinn:
        return WriteChunk(out, node, "BLINN", WriteBlinnShader);
    case MFn::kPhong:
        return WriteChunk(out, node, "PHONG", WritePhongShader);
    case MFn::kPhongExplorer:
        return WriteChunk(out, node, "PHONGE", WritePhongEShader);
    case MFn::kAnisotropy:
        return WriteChunk(out, node, "ANISOTROPIC", WriteAnisotropicShader);
    case MFn::kSurfaceShader:
        return WriteChunk(out, node, "SURFACE_SHADER", WriteSurfaceShader);
    case MFn::kLayeredShader:
        return WriteChunk(out, node, "LAYERED_SHADER", WriteLayeredShader);
    case MFn::kRampShader:
        return WriteChunk(out, node, "RAMP_SHADER", WriteRampShader);
    case MFn::kUseBackground:
        return WriteChunk(out, node, "USE_BACKGROUND", WriteUseBackgroundShader);
    default:
        // Only definitions based on a material are looked for, and the header of the one found
        // becomes the chunk's keyword.
        const NewNodeDef* def = FindNewNodeDef(node, NodeBase::kMaterial);
        return def ? WriteChunk(out, node, def->header, WriteCustomMaterial)
                   : WriteChunk(out, node, "LAMBERT", WriteLambertShader);
    }
}

} // namespace

bool WriteRampEntries(ExportStream& out, const MFnDependencyNode& node, const char* attribute, std::string_view key,
                      bool isColour)
{
    MStatus status;
    const MPlug ramp = node.findPlug(attribute, &status);
    // Each query overwrites `status`, so it holds the result of the last call made. The && keeps
    // isArray from hiding a failed findPlug.
    const bool isArray = status && ramp.isArray(&status);
    const std::vector<MPlug> entries = isArray ? Elements(ramp, &status) : std::vector<MPlug>();
    if (!CheckRampForm(ramp, status, isArray))
        return false;

    // A ramp without entries is valid: it gives a count of 0 and nothing below it.
    WriteLine(out, key, entries.size());
    const ScopedIndent indent(out);
    return WriteApart(out, entries, [&](const MPlug& entry) {
        // A colour value is itself a compound but counts as one child, so colour and number ramps
        // both have three. The count is not asked for when the entry is no compound.
        const bool isEntry = entry.isCompound(&status) && entry.numChildren(&status) == kNumRampChildren;
        return CheckRampForm(entry, status, isEntry) && WriteRampEntry(out, entry, isColour);
    });
}

bool ExportMaterials(ExportStream& out)
{
    // Materials keep the order in which they were collected. Those after a failed one are not
    // written, and an empty collection is a success.
    return std::ranges::all_of(GetExportContext()->CollectMaterials(),
                               [&](const MObject& node) { return WriteMaterial(out, node); });
}

} // namespace ZVK
