/*
 * Writes one chunk for a wire, wrap, sculpt, jiggle or nonlinear deformer. An exporter first finds
 * the shape or shapes for the header, then writes the settings and the ids of connected nodes, and
 * closes with the footer. The steps are chained so that the first failure ends the export of that
 * node; lines already in the stream are not taken back here. Simple settings come from tables, and
 * the table for nonlinear handles also answers by which axis a written setting was scaled.
 */
#include "writers/AttributeDeformers.h"

#include "output/LineWriters.h"
#include "scene/ExportContext.h"
#include "scene/ExportOptions.h"
#include "scene/WorldScale.h"
#include "support/Graph.h"
#include "support/Messages.h"
#include "writers/Deformers.h"
#include "writers/NodeChunk.h"
#include "writers/SettingLines.h"

#include <maya/MDagPath.h>
#include <maya/MFnDagNode.h>
#include <maya/MFnGeometryFilter.h>
#include <maya/MFnWireDeformer.h>
#include <maya/MObjectArray.h>

#include <algorithm>

namespace ZVK
{
namespace
{

// Each entry pairs the key in the chunk with the attribute that supplies it. The order of the
// entries is the order of the lines.
constexpr PlugLine kWrapSettings[] = {
    {"dropoff", "dr"},
    {"smoothness", "smt"},
    {"weight_threshold", "wt"},
    {"max_distance", "md"},
    {"influence_type", "it", PlugLine::kInt},
    {"nurbs_samples", "ns"},
};

constexpr PlugLine kSculptSettings[] = {
    {"mode", "mo", PlugLine::kInt}, {"inside_mode", "im", PlugLine::kInt},
    {"maximum_displacement", "md"}, {"dropoff_type", "dt", PlugLine::kInt},
    {"dropoff_distance", "dd"},     {"start_position", "sp", PlugLine::kFloat3},
};

// Short attribute names are unique only within a node type: "it" is ignore_transform here, but
// influence_type in the wrap table.
constexpr PlugLine kJiggleSettings[] = {
    {"enable", "ebl", PlugLine::kInt},
    {"ignore_transform", "it", PlugLine::kInt},
    {"force_along_normal", "fan"},
    {"force_on_tangent", "fot"},
    {"motion_multiplier", "mm"},
    {"stiffness", "sf"},
    {"damping", "dp"},
    {"jiggle_weight", "jw"},
    {"direction_bias", "bias"},
};

using enum ScaleAxis;

// A setting that is no length, such as an angle or a ratio, keeps kNone. The attribute must be the
// long name, because the key in the chunk is derived from it.
struct HandleSetting
{
    const char* attribute = "";
    ScaleAxis axis = kNone; ///< the axis along which the setting is a length
};

// The handle shape's API type selects the entry. The settings are written in the order in which
// they are listed.
struct NonLinearKind
{
    MFn::Type kind = MFn::kInvalid;
    std::string_view keyword;
    std::vector<HandleSetting> settings;
};

// clang-format off
const NonLinearKind kNonLinearKinds[] = {
    {MFn::kDeformBend, "NONLINEAR_BEND", {{"lowBound", kY}, {"highBound", kY}, {"curvature"}}},
    {MFn::kDeformTwist, "NONLINEAR_TWIST", {{"lowBound", kY}, {"highBound", kY}, {"startAngle"}, {"endAngle"}}},
    {MFn::kDeformSquash, "NONLINEAR_SQUASH",
     {{"lowBound", kY}, {"highBound", kY}, {"startSmoothness"}, {"endSmoothness"}, {"maxExpandPos"}, {"expand"},
      {"factor"}}},
    {MFn::kDeformFlare, "NONLINEAR_FLARE",
     {{"lowBound", kY}, {"highBound", kY}, {"startFlareX", kX}, {"startFlareZ", kZ}, {"endFlareX", kX},
      {"endFlareZ", kZ}, {"curve"}}},
    {MFn::kDeformSine, "NONLINEAR_SINE",
     {{"lowBound", kY}, {"highBound", kY}, {"amplitude", kX}, {"wavelength", kY}, {"dropoff"}, {"offset"}}},
    {MFn::kDeformWave, "NONLINEAR_WAVE",
     {{"maxRadius", kX}, {"minRadius", kX}, {"amplitude", kY}, {"wavelength", kX}, {"dropoff"}, {"dropoffPosition"},
      {"offset"}}},
};
// clang-format on

MString CamelToSnakeCase(std::string_view text)
{
    // Only ASCII capitals are changed: "lowBound" gives "low_bound", and "startFlareX" gives
    // "start_flare_x". A name that began with a capital would get a leading underscore.
    std::string result;
    for (const char c : text)
    {
        if (c >= 'A' && c <= 'Z')
            result += {'_', static_cast<char>(c - 'A' + 'a')};
        else
            result += c;
    }
    return result.c_str();
}

/// The first node on either side of an attribute that the node must have, or of an array's first connected element.
/// Null when there is none.
bool FindNeighbour(const MObject& node, const char* attribute, MObject& neighbour)
{
    // A missing attribute is a failure, whereas an attribute without a connection succeeds with a
    // null neighbour. Callers have to test for null where they need a node.
    const std::optional<MPlug> plug = RequirePlug(MFnDependencyNode(node), attribute);
    if (!plug)
        return false;
    MStatus status;
    // Only the array case sets the status here; for a plain plug it keeps its initial success. An
    // array without connected elements gives an empty list, so the search below is skipped.
    const std::vector<MPlug> plugs = plug->isArray() ? ConnectedElements(*plug, &status) : std::vector{*plug};
    std::vector<MObject> nodes;
    if (status && !plugs.empty())
        nodes = ConnectedNodes(plugs.front(), Side::kEither, &status);
    neighbour = nodes.empty() ? MObject() : nodes.front();
    return Check(status);
}

bool WriteNeighbourId(ExportStream& out, std::string_view key, const MObject& node, const char* attribute)
{
    MObject neighbour;
    return FindNeighbour(node, attribute, neighbour) && WriteLine(out, key, IdForNode(neighbour));
}

/// The shape at the end of the deformer's first chain, whatever other deformers lie between. Null when there is none.
bool FindDeformedShape(const MObject& deformer, MObject& shape)
{
    MStatus status;
    const MFnGeometryFilter filter(deformer, &status);
    MObjectArray shapes;
    if (!Check(status) || !Check(filter.getOutputGeometry(shapes)))
        return false;
    shape = shapes.length() > 0 ? shapes[0] : MObject();
    return true;
}

/// As `FindDeformedShape`, but to find none is an error.
bool RequireDeformedShape(const MObject& deformer, MObject& shape)
{
    return FindDeformedShape(deformer, shape) && (!shape.isNull() || Refuse(deformer, "it deforms no geometry"));
}

/// Most settings are arrays with an element for each driver. The chunk has room for the first driver only.
bool WriteWrapSettings(ExportStream& out, const MObject& node)
{
    const std::vector<MPlug> drivers = ConnectedElements(FindPlug(node, "driverPoints"));
    // The logical index ties the arrays together. If the first connected element is
    // driverPoints[2], element 2 of each array setting is read, not its first existing element.
    // Without a driver, element 0 is used.
    const unsigned driver = drivers.empty() ? 0 : drivers.front().logicalIndex();
    const auto write = [&](const PlugLine& line) {
        const MPlug plug = FindPlug(node, line.attribute);
        // A setting that is not an array has no elements to pick from, so its plug is written as
        // it is.
        return WritePlugLine(out, plug.isArray() ? plug.elementByLogicalIndex(driver) : plug, line);
    };
    return RequireLines(out, node, std::ranges::all_of(kWrapSettings, write));
}

/// The id of each wire's base curve, or 0. The two share a logical index, and removed wires leave gaps in those.
std::vector<u32> FindBaseWireIds(const MObject& node, unsigned numWires)
{
    const MPlug baseWires = FindPlug(node, "baseWire");
    std::vector<u32> ids;
    // With wires at logical indices 0 and 2, the ids come from baseWire[0] and baseWire[2] but
    // land at positions 0 and 1, the positions by which WriteWires reads them.
    for (const MPlug& wire : ConnectedElements(FindPlug(node, "deformedWire")))
        ids.push_back(IdForNode(FirstSourceNode(baseWires.elementByLogicalIndex(wire.logicalIndex()))));
    // Pads with 0 or cuts off, so that an index below numWires is always valid in the result.
    ids.resize(numWires);
    return ids;
}

bool WriteWires(ExportStream& out, const MFnWireDeformer& deformer)
{
    unsigned numWires = 0;
    if (!Ask(deformer, &MFnWireDeformer::numWires, numWires))
        return false;

    WriteLine(out, "num_wires", numWires);
    // The indent lasts until the function returns, so the footer that the caller writes next is
    // back at the outer level.
    const ScopedIndent indent(out);
    const std::vector<u32> baseIds = FindBaseWireIds(deformer.object(), numWires);
    for (unsigned i = 0; i < numWires; ++i)
    {
        MStatus status;
        const u32 id = IdForNode(deformer.wire(i, &status));
        if (!Check(status))
            return false;
        // The base wire's id is a leading column from version 4 on: such a line has four values,
        // while one for version 3 has three.
        if (GetExportOptions().version > 3)
            WriteLine(out, baseIds[i], id, deformer.wireDropOffDistance(i), deformer.wireScale(i));
        else
            WriteLine(out, id, deformer.wireDropOffDistance(i), deformer.wireScale(i));
    }
    return true;
}

} // namespace

bool ExportWireDeformer(ExportStream& out, const MObject& node)
{
    MStatus status;
    const MFnWireDeformer deformer(node, &status);
    MObjectArray shapes;
    if (!Check(status) || !Check(deformer.getAffectedGeometry(shapes)))
        return false;

    // A wire deformer can affect several shapes, so its header gets a list of ids where the other
    // exporters here pass a single one.
    return WriteDeformerHeader(out, node, "WIRE_DEFORMER", ExportedIds(ToVector(shapes))) &&
           WriteQueriedLine(out, "crossing_effect", deformer, &MFnWireDeformer::crossingEffect) &&
           WriteQueriedLine(out, "local_intensity", deformer, &MFnWireDeformer::localIntensity) &&
           WriteQueriedLine(out, "rotation", deformer, &MFnWireDeformer::rotation) && WriteWires(out, deformer) &&
           WriteNodeFooter(out, node);
}

bool ExportWrapDeformer(ExportStream& out, const MObject& node)
{
    MObject shape;
    // The shape is the direct neighbour of "gm", not the end of the chain. FindNeighbour takes the
    // first connected element of driverPoints, the same one whose index WriteWrapSettings uses, so
    // the settings and driver_geometry describe the same driver.
    return FindNeighbour(node, "gm", shape) && WriteDeformerHeader(out, node, "WRAP_DEFORMER", IdForNode(shape)) &&
           WriteWrapSettings(out, node) && WriteNeighbourId(out, "driver_geometry", node, "driverPoints") &&
           WriteNodeFooter(out, node);
}

bool ExportSculptDeformer(ExportStream& out, const MObject& node)
{
    MObject shape;
    // Only a failed query stops the export here; a null shape goes on into the header.
    return FindDeformedShape(node, shape) && WriteDeformerHeader(out, node, "SCULPT_DEFORMER", IdForNode(shape)) &&
           WriteSettings(out, node, kSculptSettings) &&
           WriteNeighbourId(out, "sculpt_object", node, "sculptObjectGeometry") &&
           WriteNeighbourId(out, "start_object", node, "startPosition") && WriteNodeFooter(out, node);
}

bool ExportJiggleDeformer(ExportStream& out, const MObject& node)
{
    MObject shape;
    // The shape is required before the header is written, so a deformer without one leaves nothing
    // in the stream.
    return RequireDeformedShape(node, shape) && WriteDeformerHeader(out, node, "JIGGLE_DEFORMER", IdForNode(shape)) &&
           WriteSettings(out, node, kJiggleSettings) && WriteIntLine(out, "point_indices", 0) &&
           WriteNodeFooter(out, node);
}

bool ExportNonLinearDeformer(ExportStream& out, const MObject& handle)
{
    // The handle's type, its path, the deformer behind it and the deformed shape are all settled
    // before the header, so a refused handle writes no part of a chunk.
    const NonLinearKind* kind = std::ranges::find(kNonLinearKinds, handle.apiType(), &NonLinearKind::kind);
    if (kind == std::end(kNonLinearKinds))
        return Refuse(handle, "it is not the handle of a nonlinear deformer");

    MStatus status;
    const MFnDagNode handleFn(handle, &status);
    MDagPath path;
    MObject deformer;
    if (!Check(status) || !Check(handleFn.getPath(path)) || !FindNeighbour(handle, "deformerData", deformer))
        return false;
    if (deformer.isNull())
        return Refuse(handle, "the handle is not connected to a deformer");
    MObject shape;
    if (!RequireDeformedShape(deformer, shape) || !WriteDeformerHeader(out, handle, kind->keyword, IdForNode(shape)))
        return false;

    // The id is that of the transform above the handle shape, while the chunk itself belongs to
    // the shape.
    WriteLine(out, "handle", IdForNode(handleFn.parent(0)));
    const AxisScale scale = GetWorldScale(path);
    for (const auto& [attribute, axis] : kind->settings)
    {
        // For a wave handle with world scale (2, 3, 1), maxRadius is multiplied by 2 and amplitude
        // by 3, while dropoff has no axis and is not scaled.
        const float factor = FactorAlong(scale, axis);
        const MString key = CamelToSnakeCase(attribute);
        if (!RequireLines(out, handle, WriteScaledFloatPlug(out, key.asChar(), handleFn, attribute, factor)))
            return false;
    }
    return WriteNodeFooter(out, handle);
}

ScaleAxis NonLinearSettingAxis(const MObject& handle, std::string_view key)
{
    const NonLinearKind* kind = std::ranges::find(kNonLinearKinds, handle.apiType(), &NonLinearKind::kind);
    if (kind == std::end(kNonLinearKinds))
        return kNone;
    // The handle's type matters as well as the key: "amplitude" lies along Y for a wave but along
    // X for a sine. An unknown key gives kNone, just like a setting that is no length.
    const auto setting = std::ranges::find_if(
        kind->settings, [&](const HandleSetting& each) { return ToString(CamelToSnakeCase(each.attribute)) == key; });
    return setting == kind->settings.end() ? kNone : setting->axis;
}

} // namespace ZVK
