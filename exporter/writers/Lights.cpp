/*
 * Exports a light as one chunk: the header, the lines that all lights share, the lines of its kind
 * and the footer. WriteLight looks up the node's API type in kLightKinds, where a row gives the
 * keyword and a function that attaches the fitting Maya function set and passes it to the writer
 * for that kind. Directional, spot and volume lights add their own lines to the shadow lines,
 * which are all that area and point lights have. A type without a row goes out as LIGHT with the
 * shared lines alone.
 */
#include "writers/Lights.h"

#include "output/LineWriters.h"
#include "scene/ExportOptions.h"
#include "support/Messages.h"
#include "writers/NodeChunk.h"
#include "writers/SettingLines.h"

#include <maya/MColorArray.h>
#include <maya/MFloatArray.h>
#include <maya/MFnAmbientLight.h>
#include <maya/MFnAreaLight.h>
#include <maya/MFnDirectionalLight.h>
#include <maya/MFnPointLight.h>
#include <maya/MFnSpotLight.h>
#include <maya/MFnVolumeLight.h>
#include <maya/MIntArray.h>
#include <maya/MRampAttribute.h>

#include <algorithm>

namespace ZVK
{
namespace
{

// Ramps.

const char* WriteRampInterp(int interpolation)
{
    // The words stand in the order of Maya's interpolation values, from 0 for none to 3 for
    // spline, and so cannot be rearranged.
    static constexpr const char* kWords[] = {"none", "linear", "smooth", "spline"};
    return WordFor(interpolation, kWords);
}

// The array type selects the overload of getEntries: MColorArray for a colour ramp, MFloatArray
// for a curve. The four arrays run in parallel, with one entry for each key.
template <class Values>
bool WriteRampKeys(ExportStream& out, MRampAttribute& ramp)
{
    MIntArray indices;
    MFloatArray positions;
    Values values;
    MIntArray interpolations;
    MStatus status;
    ramp.getEntries(indices, positions, values, interpolations, &status);
    if (!Check(status))
        return false;

    // This is the number of keys, not the highest index plus one. Ramp entries are elements of a
    // sparse array, so their indices may have gaps, such as 0, 2 and 3, and each key is written
    // with its own.
    WriteLine(out, "count", indices.length());
    for (unsigned i = 0; i < indices.length(); ++i)
    {
        const char* const word = WriteRampInterp(interpolations[i]);
        if constexpr (std::same_as<Values, MColorArray>)
            WriteLine(out, indices[i], positions[i], values[i].r, values[i].g, values[i].b, values[i].a, word);
        else
            WriteLine(out, indices[i], positions[i], values[i], word);
    }
    return true;
}

bool WriteRampBody(ExportStream& out, MRampAttribute& ramp)
{
    // The ramp has to be asked for its kind first, because that decides the array type for its
    // entries. The "type" line then tells whether one value or four stand between a key's position
    // and its interpolation.
    bool isColour = false;
    if (!Ask(ramp, &MRampAttribute::isColorRamp, isColour))
        return false;
    const ScopedIndent indent(out);
    WriteLine(out, "type", isColour ? "colour" : "curve");
    return isColour ? WriteRampKeys<MColorArray>(out, ramp) : WriteRampKeys<MFloatArray>(out, ramp);
}

bool WriteRampAttribute(ExportStream& out, MRampAttribute& ramp, std::string_view name)
{
    return WriteLine(out, name, '{') && WriteRampBody(out, ramp) && WriteLine(out, '}');
}

// The lines of each kind of light.

bool WriteDoubleLine(ExportStream& out, std::string_view key, double value)
{
    // The value is only narrowed from double to float. An angle stays in the unit in which Maya's
    // function set returns it.
    return WriteFloatLine(out, key, static_cast<float>(value));
}

// MFnAmbientLight does not derive from MFnNonExtendedLight, so WriteShadowLines cannot take it,
// and the two settings that it has in common with the other lights are written here.
bool WriteAmbientLines(ExportStream& out, MFnAmbientLight& light)
{
    WriteFloatLine(out, "ambient_shade", light.ambientShade());
    WriteIntLine(out, "cast_soft_shadows", light.castSoftShadows());
    return WriteFloatLine(out, "shadow_radius", light.shadowRadius());
}

// The parameter is the base class of the function sets for area, directional, point, spot and
// volume lights, so one function serves all five.
bool WriteShadowLines(ExportStream& out, MFnNonExtendedLight& light)
{
    WriteIntLine(out, "use_depth_map_shadows", light.useDepthMapShadows());
    WriteIntLine(out, "cast_soft_shadows", light.castSoftShadows());
    WriteFloatLine(out, "shadow_radius", light.shadowRadius());
    WriteFloatLine(out, "decay_rate", light.decayRate());
    WriteFloatLine(out, "depth_map_filter_size", light.depthMapFilterSize());
    WriteFloatLine(out, "depth_map_resolution", light.depthMapResolution());
    return WriteFloatLine(out, "depth_map_bias", light.depthMapBias());
}

bool WriteDirectionalLines(ExportStream& out, MFnDirectionalLight& light)
{
    return WriteShadowLines(out, light) && WriteFloatLine(out, "shadow_angle", light.shadowAngle());
}

void WriteBarnDoors(ExportStream& out, MFnSpotLight& light)
{
    // The four angles follow whether or not the doors are on, so the number of lines does not
    // depend on this switch.
    WriteIntLine(out, "barn_doors", light.barnDoors());
    const ScopedIndent indent(out);
    WriteDoubleLine(out, "left_barn_door_angle", light.barnDoorAngle(MFnSpotLight::kLeft));
    WriteDoubleLine(out, "right_barn_door_angle", light.barnDoorAngle(MFnSpotLight::kRight));
    WriteDoubleLine(out, "top_barn_door_angle", light.barnDoorAngle(MFnSpotLight::kTop));
    WriteDoubleLine(out, "bottom_barn_door_angle", light.barnDoorAngle(MFnSpotLight::kBottom));
}

bool WriteSpotLines(ExportStream& out, MFnSpotLight& light)
{
    // Writes the start and the end distance of one decay region on a single line.
    const auto writeRegion = [&](std::string_view key, MFnSpotLight::MDecayRegion region) {
        return WriteFloat2Line(out, key, static_cast<float>(light.startDistance(region)),
                               static_cast<float>(light.endDistance(region)));
    };
    WriteShadowLines(out, light);
    WriteDoubleLine(out, "cone_angle", light.coneAngle());
    WriteDoubleLine(out, "penumbra_angle", light.penumbraAngle());
    WriteDoubleLine(out, "drop_off", light.dropOff());
    WriteBarnDoors(out, light);
    // The three regions are written even when this is 0.
    WriteIntLine(out, "use_decay_regions", light.useDecayRegions());
    writeRegion("decay_1", MFnSpotLight::kFirst);
    writeRegion("decay_2", MFnSpotLight::kSecond);
    return writeRegion("decay_3", MFnSpotLight::kThird);
}

bool WriteVolumeLines(ExportStream& out, MFnVolumeLight& light)
{
    WriteShadowLines(out, light);
    WriteFloatLine(out, "arc", light.arc());
    WriteFloatLine(out, "cone_end_radius", light.coneEndRadius());

    MStatus colourStatus;
    MStatus penumbraStatus;
    MRampAttribute colours = light.colorRamp(&colourStatus);
    MRampAttribute penumbra = light.penumbraRamp(&penumbraStatus);
    // Both ramps are fetched and checked before either is written, so if the penumbra ramp cannot
    // be had, the colour ramp is not begun.
    return Check(colourStatus) && Check(penumbraStatus) && WriteRampAttribute(out, colours, "color_ramp") &&
           WriteRampAttribute(out, penumbra, "penumbra_ramp");
}

// Gives writers that take different function sets the one signature that the table can point to.
// Each pair of arguments makes a function of its own. If the function set does not fit the node,
// the attachment fails and the writer is not called.
template <class FunctionSet, auto kWriteLines>
bool WriteThrough(ExportStream& out, const MObject& node)
{
    MStatus status;
    FunctionSet light(node, &status);
    return Check(status) && kWriteLines(out, light);
}

// One row of the table: the API type to match, the keyword that opens the chunk, and the writer of
// the lines that follow the shared ones.
struct LightKind
{
    MFn::Type kind = MFn::kInvalid;
    const char* keyword = "";
    bool (*writeLines)(ExportStream& out, const MObject& node) = nullptr;
};

// A further kind of light needs a row here and a writer, while WriteLight stays as it is. Types
// are compared for equality, not with hasFn, so the order of the rows does not matter.
constexpr LightKind kLightKinds[] = {
    {MFn::kAmbientLight, "AMBIENT_LIGHT", WriteThrough<MFnAmbientLight, WriteAmbientLines>},
    {MFn::kAreaLight, "AREA_LIGHT", WriteThrough<MFnAreaLight, WriteShadowLines>},
    {MFn::kDirectionalLight, "DIRECTIONAL_LIGHT", WriteThrough<MFnDirectionalLight, WriteDirectionalLines>},
    {MFn::kPointLight, "POINT_LIGHT", WriteThrough<MFnPointLight, WriteShadowLines>},
    {MFn::kSpotLight, "SPOT_LIGHT", WriteThrough<MFnSpotLight, WriteSpotLines>},
    {MFn::kVolumeLight, "VOLUME_LIGHT", WriteThrough<MFnVolumeLight, WriteVolumeLines>},
};

bool WriteCommonLines(ExportStream& out, const MFnLight& light)
{
    MColor colour;
    MColor shadowColour;
    // Both colours are read before the first line goes out, so a failed read writes none of the
    // shared lines.
    if (!Ask(light, &MFnLight::color, colour) || !Ask(light, &MFnLight::shadowColor, shadowColour))
        return false;

    WriteColourLine(out, "colour", colour);
    WriteFloatLine(out, "intensity", light.intensity());
    WriteColourLine(out, "shadow_colour", shadowColour);
    // Before version 4 the three emit lines are left out, which counts as success. From then on
    // the first of them to fail ends the chain.
    return GetExportOptions().version < 4 || (WriteQueriedLine(out, "emit_ambient", light, &MFnLight::lightAmbient) &&
                                              WriteQueriedLine(out, "emit_diffuse", light, &MFnLight::lightDiffuse) &&
                                              WriteQueriedLine(out, "emit_specular", light, &MFnLight::lightSpecular));
}

} // namespace

bool WriteLight(ExportStream& out, const MObject& node)
{
    MStatus status;
    const MFnLight light(node, &status);
    if (!Check(status))
        return false;
    if (light.isIntermediateObject())
        return true;

    // For a type that is not in the table this is the end pointer, which must not be followed.
    // That is why both uses of the row below are guarded by isKnown.
    const LightKind* const row = std::ranges::find(kLightKinds, node.apiType(), &LightKind::kind);
    const bool isKnown = row != std::end(kLightKinds);
    // The parts are joined in file order, and a failure in one keeps the later ones from being
    // written.
    return WriteNodeHeader(out, node, isKnown ? row->keyword : "LIGHT") && WriteCommonLines(out, light) &&
           (!isKnown || row->writeLines(out, node)) && WriteNodeFooter(out, node);
}

} // namespace ZVK
