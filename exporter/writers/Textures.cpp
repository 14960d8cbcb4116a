/*
 * Writes the chunks of file textures, layered textures, cube maps, sphere maps and bump maps.
 * Chunks refer to one another by node id, while a file texture also gives the index of its image
 * in the side file, so both must walk the collected textures in the same order. Tables drive the
 * longer runs of lines, and their order is the order in the file. A writer returns false as soon
 * as a step that it checks fails, and the lines already written stay in the stream.
 */
#include "writers/Textures.h"

#include "output/LineWriters.h"
#include "scene/ExportContext.h"
#include "scene/ExportOptions.h"
#include "support/Graph.h"
#include "support/PlugValues.h"
#include "writers/NodeChunk.h"
#include "writers/SettingLines.h"
#include "writers/ShadingInputs.h"

#include <algorithm>

namespace ZVK
{
namespace
{

// File textures.

/// A line of one or two numbers. A switch reads as 1 or 0.
struct PlacementLine
{
    const char* key = "";
    // Written as it stands when the texture has no placement node, so it needs as many numbers as
    // the line has attributes.
    const char* withoutPlacement = "";
    const char* first = "";
    // Null for a line of one number.
    const char* second = nullptr;
};

// Without a placement, the wraps and repeats are 1 and the rest 0: the texture covers the surface
// once, neither moved nor turned.
constexpr PlacementLine kPlacementLines[] = {
    {"translate_frame", "0 0", "tfu", "tfv"},
    {"rotate_frame", "0", "rf"},
    {"mirror_u", "0", "mu"},
    {"mirror_v", "0", "mv"},
    {"stagger", "0", "s"},
    {"wrap_u", "1", "wu"},
    {"wrap_v", "1", "wv"},
    {"repeat_uv", "1 1", "reu", "rev"},
    {"offset_uv", "0 0", "ofu", "ofv"},
    {"rotate_uv", "0", "r"},
    {"noise_uv", "0 0", "nu", "nv"},
};

constexpr PlugLine kFileLines[] = {
    {"file_texture_name", "fileTextureName", PlugLine::kString},
    {"filter_type", "filterType", PlugLine::kInt},
    {"filter_amount", "filterWidth"},
    {"pre_filter", "preFilter", PlugLine::kInt},
    {"pre_filter_radius", "preFilterRadius"},
};

bool WritePlacement(ExportStream& out, const MObject& placement)
{
    // Holds no node when the placement is null, so the lambda has to answer that case before it
    // reads a plug.
    const MFnDependencyNode placementFn(placement);
    return std::ranges::all_of(kPlacementLines, [&](const PlacementLine& line) {
        if (placement.isNull())
            return WriteLine(out, line.key, line.withoutPlacement);
        float u = 0;
        float v = 0;
        if (!ReadPlug(placementFn, line.first, u))
            return false;
        return line.second ? ReadPlug(placementFn, line.second, v) && WriteLine(out, line.key, u, v)
                           : WriteLine(out, line.key, u);
    });
}

// T decides both how the plug is read and which type word is written. A type other than MString,
// bool or int is labelled "float", so a new one needs its own word here.
template <class T>
bool WriteExtra(ExportStream& out, const MFnDependencyNode& texture, const char* name, const char* attribute)
{
    T value{};
    if (!ReadPlug(texture, attribute, value))
        return false;
    // Has to be `if constexpr`: the `asChar` branch would not compile for a number.
    if constexpr (std::same_as<T, MString>)
        return WriteLine(out, name, "string", QuoteString(value.asChar()));
    else
        return WriteLine(out, name, std::same_as<T, bool> ? "bool" : std::same_as<T, int> ? "int" : "float", value);
}

bool WriteFilterExtra(ExportStream& out, const MFnDependencyNode& texture, const char* name, const char* attribute)
{
    // In the order of Maya's filter numbers, so 3 gives "quadratic".
    static constexpr const char* kFilters[] = {"none", "mipmap", "box", "quadratic", "quartic", "gaussian"};
    int filter = 0;
    return ReadPlug(texture, attribute, filter) &&
           WriteLine(out, name, "string", QuoteString(WordFor(filter, kFilters)));
}

bool WriteFilteringAttributes(ExportStream& out, const MFnDependencyNode& texture)
{
    struct Extra
    {
        const char* name = "";
        const char* attribute = "";
        // One function pointer type for the whole table, so a new writer must keep the signature
        // of `WriteFilterExtra`.
        decltype(&WriteFilterExtra) write = nullptr;
    };
    static constexpr Extra kExtras[] = {
        {"disable_file_load", "dfl", WriteExtra<bool>},    {"file_texture_name", "ftn", WriteExtra<MString>},
        {"use_frame_extension", "ufe", WriteExtra<bool>},  {"frame_extension", "fe", WriteExtra<int>},
        {"frame_offset", "io", WriteExtra<int>},           {"use_hardware_cycling", "uhc", WriteExtra<bool>},
        {"start_cycle_extension", "sce", WriteExtra<int>}, {"end_cycle_extension", "ece", WriteExtra<int>},
        {"by_cycle_increment", "bci", WriteExtra<int>},    {"filter_type", "ft", WriteFilterExtra},
        {"filter_width", "fw", WriteExtra<float>},         {"pre_filter", "pf", WriteExtra<float>},
        {"pre_filter_radius", "pfr", WriteExtra<float>},
    };

    const ScopedBlock block(out, "EXTRA_ATTRIBUTES");
    return std::ranges::all_of(
        kExtras, [&](const Extra& extra) { return extra.write(out, texture, extra.name, extra.attribute); });
}

/// The chunk joins two nodes: it has the placement's name and the texture's id. So it is framed here, and neither a
/// custom type nor "-stripNamespaces" applies to it.
bool WriteFileTexture(ExportStream& out, const MObject& texture, u32 imageIndex)
{
    MStatus status;
    const MFnDependencyNode textureFn(texture, &status);
    // The nodes are asked for only if the function set took the texture. `status` then holds
    // whichever step failed, and the one `Check` below covers both.
    const std::vector<MObject> sources =
        status ? ConnectedNodes(texture, Side::kSource, &status) : std::vector<MObject>();
    if (!Check(status))
        return false;
    // The first placement wins if several are connected. With none, the chunk takes the texture's
    // own name and the fixed placement values.
    const auto found = std::ranges::find(sources, MFn::kPlace2dTexture, &MObject::apiType);
    const MObject placement = found != sources.end() ? *found : MObject();

    const ScopedBlock chunk(out, "TEXTURE_2D", NodeName(placement.isNull() ? texture : placement));
    WriteChunkIdLine(out, IdForNode(texture));
    WriteLine(out, "image", imageIndex);
    if (!WritePlacement(out, placement))
        return false;
    if (GetExportOptions().version > 3 && !WriteSettings(out, texture, kFileLines))
        return false;
    return !GetExportOptions().textureFiltering || WriteFilteringAttributes(out, textureFn);
}

// Textures over other textures.

bool WriteTextureLayer(ExportStream& out, const MPlug& layer)
{
    // These are child indices in the layer compound, so their order must stay that of Maya's
    // attribute.
    enum Child : unsigned
    {
        kColour,
        kAlpha,
        kBlendMode
    };
    static constexpr const char* kBlendModes[] = {"none",     "over",       "in",         "out",     "add",
                                                  "subtract", "multiply",   "difference", "lighten", "darken",
                                                  "saturate", "desaturate", "illuminate"};

    // Each read waits for the one before it, so reading stops at the first failure. A filled
    // `mode` therefore proves that `colour` and `alpha` are filled too, which the dereferences
    // below rely on.
    const auto colour = ReadChild<MFloatVector>(layer, kColour);
    const auto alpha = colour ? ReadChild<float>(layer, kAlpha) : std::nullopt;
    const auto mode = alpha ? ReadChild<int>(layer, kBlendMode) : std::nullopt;
    return mode && WriteLine(out, "texture", colour->x, colour->y, colour->z, *alpha, " input",
                             IdForNode(FirstSourceNode(layer.child(kColour))), "mode", WordFor(*mode, kBlendModes));
}

/// A failure is shown and gives 0.
u32 InputTextureId(const MFnDependencyNode& node, const char* attribute)
{
    // An input without a file texture gives the same 0 as a failure, so a caller cannot tell them
    // apart and goes on writing.
    return IdForNode(FindInput(node, attribute, {MFn::kFileTexture}).value_or(MObject()));
}

std::optional<MObject> FindPlacement3D(const MFnDependencyNode& map)
{
    // Stays optional, unlike the id above, so that the map writers can stop on a failure and still
    // accept a map without a placement.
    return FindInput(map, "placementMatrix", {MFn::kPlace3dTexture});
}

} // namespace

bool WriteFileTextures(ExportStream& out)
{
    // Counts file textures only, since the side file leaves layered ones out. For a file texture,
    // a layered one and another file texture, the two images are 0 and 1.
    u32 imageIndex = 0;
    return std::ranges::all_of(GetExportContext()->CollectFileTextures(), [&](const MObject& node) {
        return node.hasFn(MFn::kLayeredTexture) ? WriteLayeredTexture(out, node)
                                                : WriteFileTexture(out, node, imageIndex++);
    });
}

bool WriteLayeredTexture(ExportStream& out, const MObject& node)
{
    // Read before the header, so that a failure here leaves no opened chunk behind.
    const auto layers = FindLayers(MFnDependencyNode(node));
    if (!layers || !WriteNodeHeader(out, node, "LAYERED_TEXTURE"))
        return false;
    // Counts every element of the array, including layers whose colour has no texture connected.
    WriteLine(out, "inputs", layers->size());
    for (const MPlug& layer : *layers)
    {
        const ScopedIndent indent(out);
        if (!WriteTextureLayer(out, layer))
            return false;
    }
    return WriteNodeFooter(out, node);
}

bool WriteCubeMap(ExportStream& out, const MObject& node)
{
    const MFnDependencyNode map(node);
    const auto placement = FindPlacement3D(map);
    if (!placement || !WriteNodeHeader(out, node, "CUBE_MAP"))
        return false;

    // A dynamic map has no faces of its own, and means nothing without a placement.
    bool isDynamic = false;
    // `FindPlug` asks first whether the node has the attribute, so a map without it counts as not
    // dynamic instead of failing. With no placement the attribute is not read, and the faces are
    // written even if it is on.
    if (!placement->isNull() && !FindPlug(node, "dynamic").isNull() && !ReadPlug(map, "dynamic", isDynamic))
        return false;
    WriteLine(out, "dynamic", isDynamic);
    WriteLine(out, "placement", IdForNode(*placement));
    if (!isDynamic)
    {
        // Each word is both the key in the file and the name of the attribute.
        for (const char* face : {"left", "right", "top", "bottom", "front", "back"})
            WriteLine(out, face, InputTextureId(map, face));
    }
    return WriteNodeFooter(out, node);
}

bool WriteSphereMap(ExportStream& out, const MObject& node)
{
    const MFnDependencyNode map(node);
    const auto placement = FindPlacement3D(map);
    if (!placement || !WriteNodeHeader(out, node, "SPHERE_MAP"))
        return false;
    // A failure to find the image gives 0 and the chunk goes on, while a failed placement has
    // already stopped it above.
    WriteLine(out, "image", InputTextureId(map, "image"));
    WriteLine(out, "placement", IdForNode(*placement));
    return WriteNodeFooter(out, node);
}

bool WriteBumpMap(ExportStream& out, const MObject& node)
{
    const MFnDependencyNode bump(node);
    float depth = 0;
    if (!WriteNodeHeader(out, node, "BUMP_MAP") || !ReadPlug(bump, "bumpDepth", depth))
        return false;
    const auto texture = FindInput(bump, "bumpValue", {MFn::kFileTexture});
    if (!texture)
        return false;
    // Depth without a texture is dropped: a `bumpDepth` of 0.5 with no file texture connected
    // gives `bump_depth` 0 and `texture_id` 0.
    WriteLine(out, "bump_depth", texture->isNull() ? 0 : depth);
    WriteLine(out, "texture_id", IdForNode(*texture));
    return WriteNodeFooter(out, node);
}

} // namespace ZVK
