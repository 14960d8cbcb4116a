// Which attributes of a node a take exports, under which names of the format.

#include "scene/ExportContext.h"
#include "scene/ExportOptions.h"
#include "support/Graph.h"
#include "support/Messages.h"

#include <maya/MFnDependencyNode.h>

#include <algorithm>

namespace ZVK
{

namespace
{

using enum AnimatedAttribute::Type;

// Materials, shapes and deformers ask for both forms. The points of a shape and the attributes of
// a transform choose their flags separately.
constexpr i32 kKeysAndCurves = AnimatedAttribute::kSampledKeys | AnimatedAttribute::kCurves;

// One exported attribute. An entry that gives two strings keeps the default type, so {"shininess",
// "shininess"} is a single float.
struct Row
{
    // Where the sampler computes the value, this is "none" or empty and names no plug to look up.
    const char* mayaAttribute = "";
    const char* name = "";
    AnimatedAttribute::Type type = kFloat;
};

/// The rows of the nodes that have one of the kinds.
struct Family
{
    // Tested with hasFn, so a general kind such as kLight also takes in the nodes of the kinds
    // derived from it.
    std::vector<MFn::Type> kinds;
    std::vector<Row> rows;
};

/// Of these families, a node belongs to the first that it matches. A table is a list of such choices.
using Choice = std::vector<Family>;
using Table = std::vector<Choice>;

// The three choices add up, because each is searched separately. A Blinn answers to kLambert,
// kReflect and kBlinn, so it gets 4 + 1 + 2 = 7 attributes, while a plain Lambert stops at the
// first four. Within the last choice a shader gets the rows of one family at most.
const Table kMaterialTable = {
    {{{MFn::kLambert},
      {{"ambientColor", "ambient", kColour},
       {"color", "diffuse", kColour},
       {"incandescence", "emission", kColour},
       {"transparency", "transparency", kColour}}}},
    {{{MFn::kReflect}, {{"specularColor", "specular", kColour}}}},
    {
        {{MFn::kPhong}, {{"shininess", "shininess"}}},
        {{MFn::kPhongExplorer}, {{"highlightSize", "highlight_size"}, {"roughness", "roughness"}}},
        {{MFn::kBlinn}, {{"eccentricity", "eccentricity"}, {"specularRollOff", "specular_roll_off"}}},
        {{MFn::kAnisotropy},
         {{"tangentUCamera", "tangentu", kColour},
          {"tangentVCamera", "tangentv", kColour},
          {"spreadX", "correlation_x"},
          {"spreadY", "correlation_y"},
          {"roughness", "roughness"},
          {"angle", "rotate_angle"},
          {"fresnelRefractiveIndex", "refractive_index"}}},
    },
};

/// Too many to sample, points are exported as animation curves only.
const Table kPointsTable = {{
    {{MFn::kMesh}, {{"pnts", "points", kVectorArray}}},
    {{MFn::kNurbsCurve, MFn::kNurbsSurface}, {{"controlPoints", "points", kVectorArray}}},
    {{MFn::kLattice}, {{"cp", "points", kFloatArray}}},
}};

// Lights are spread over three choices so that the common rows are written once. A spot light gets
// 3 rows as a kLight, 5 from the second choice and 7 of its own, 15 in all. An ambient light is in
// neither of the later lists and keeps the first 3.
const Table kShapeTable = {
    {
        {{MFn::kRenderSphere, MFn::kImplicitSphere}, {{"radius", "radius"}}},
        {{MFn::kRenderBox, MFn::kBox}, {{"sizeX", "x_size"}, {"sizeY", "y_size"}, {"sizeZ", "z_size"}}},
        {{MFn::kRenderCone, MFn::kImplicitCone}, {{"coneAngle", "angle"}, {"coneCap", "cap"}}},
        // No plug stands behind these: the sampler computes them.
        {{MFn::kCamera},
         {{"none", "aspect"}, {"none", "near"}, {"none", "far"}, {"none", "horiz_aspect"}, {"none", "vert_aspect"}}},
        {{MFn::kLight},
         {{"intensity", "intensity"}, {"color", "colour", kColour}, {"shadowColor", "shadow_colour", kColour}}},
    },
    {{{MFn::kAreaLight, MFn::kDirectionalLight, MFn::kPointLight, MFn::kSpotLight, MFn::kVolumeLight},
      {{"lightRadius", "shadow_radius"},
       {"decayRate", "decay_rate"},
       {"dmapFilterSize", "depth_map_filter_size"},
       {"dmapResolution", "depth_map_resolution"},
       {"dmapBias", "depth_map_bias"}}}},
    {
        {{MFn::kDirectionalLight}, {{"lightAngle", "shadow_angle"}}},
        {{MFn::kSpotLight},
         {{"coneAngle", "cone_angle"},
          {"penumbraAngle", "penumbra_angle"},
          {"dropOff", "drop_off"},
          {"leftBarnDoor", "left_barn_door_angle"},
          {"rightBarnDoor", "right_barn_door_angle"},
          {"topBarnDoor", "top_barn_door_angle"},
          {"bottomBarnDoor", "bottom_barn_door_angle"}}},
        {{MFn::kVolumeLight}, {{"arc", "arc"}, {"coneEndRadius", "cone_end_radius"}}},
    },
};

// General rows come first and those of one field type last. A gravity field takes the five kField
// rows and then "direction" from the family that it shares with kUniform. The "phase" row of
// kTurbulence must keep that name, as SetPhaseSources looks it up by it.
const Table kTransformTable = {
    {{{MFn::kTransform},
      {{"translate", "translate", kVector},
       {"rotate", "rotation", kRotation},
       {"scale", "scale", kVector},
       {"visibility", "visible", kBool}}}},
    {{{MFn::kEmitter},
      {{"maxDistance", "max_distance"},
       {"minDistance", "min_distance"},
       {"direction", "direction", kVector},
       {"spread", "spread"},
       {"particleColor", "particle_color", kColour}}}},
    {{{MFn::kField},
      {{"magnitude", "magnitude"},
       {"attenuation", "attenuation"},
       {"maxDistance", "max_distance"},
       {"useMaxDistance", "use_max_distance", kBool},
       {"applyPerVertex", "per_vertex", kBool}}}},
    {
        {{MFn::kAir},
         {{"direction", "direction", kVector},
          {"speed", "speed"},
          {"inheritVelocity", "inherit_velocity"},
          {"componentOnly", "component_only", kBool},
          {"spread", "spread"},
          {"enableSpread", "enable_spread", kBool},
          {"inheritRotation", "inherit_rotation", kBool}}},
        {{MFn::kDrag}, {{"direction", "direction", kVector}, {"useDirection", "use_direction", kBool}}},
        {{MFn::kGravity, MFn::kUniform}, {{"direction", "direction", kVector}}},
        {{MFn::kNewton}, {{"minDistance", "min_distance"}}},
        {{MFn::kRadial}, {{"radialType", "radial_type"}}},
        {{MFn::kTurbulence}, {{"frequency", "frequency"}, {"phase", "phase", kVector}}},
        {{MFn::kVolumeAxis},
         {{"direction", "direction", kVector},
          {"directionalSpeed", "directional_speed"},
          {"invertAttenuation", "invert_attenuation", kBool},
          {"alongAxis", "speed_along_axis"},
          {"aroundAxis", "speed_around_axis"},
          {"awayFromAxis", "speed_away_from_axis"},
          {"awayFromCenter", "speed_away_from_center"},
          {"turbulenceFrequency", "turbulence_frequency", kVector},
          {"turbulenceOffset", "turbulence_offset", kVector},
          {"turbulence", "turbulence"},
          {"turbulenceSpeed", "turbulence_speed"},
          {"detailTurbulence", "detail_turbulence"}}},
        {{MFn::kVortex}, {{"axis", "axis", kVector}}},
    },
};

// Used for transforms, and only when the constraints option is on. "weights" is declared here on
// the whole "target" array, and SetWeightSources then gives its elements their plugs by that name.
// A constraint outside the four kinds of the second choice has no "offset".
const Table kConstraintTable = {
    {{{MFn::kConstraint}, {{"target", "weights", kFloatArray}}}},
    {{{MFn::kAimConstraint, MFn::kOrientConstraint, MFn::kPointConstraint, MFn::kScaleConstraint},
      {{"offset", "offset", kVector}}}},
};

// The handle-type deformers appear in both choices: a bend gets "low_bound" and "high_bound" from
// the first and "curvature" from the second, three rows in all. The other families have no part in
// the first choice and get their own rows alone.
const Table kDeformerTable = {
    {{{MFn::kDeformBend, MFn::kDeformFlare, MFn::kDeformSine, MFn::kDeformSquash, MFn::kDeformTwist, MFn::kDeformWave},
      {{"lowBound", "low_bound"}, {"highBound", "high_bound"}}}},
    {
        {{MFn::kBlendShape}, {{"weight", "weights", kFloatArray}}},
        {{MFn::kJiggleDeformer},
         {{"motionMultiplier", "motion_multiplier"},
          {"forceAlongNormal", "force_along_normal"},
          {"forceOnTangent", "force_on_tangent"},
          {"stiffness", "stiffness"},
          {"damping", "damping"},
          {"jiggleWeight", "jiggle_weight"},
          {"directionBias", "direction_bias"}}},
        {{MFn::kDeformBend}, {{"curvature", "curvature"}}},
        {{MFn::kDeformFlare},
         {{"startFlareX", "start_flare_x"},
          {"startFlareZ", "start_flare_z"},
          {"endFlareX", "end_flare_x"},
          {"endFlareZ", "end_flare_z"},
          {"curve", "curve"}}},
        {{MFn::kDeformSine},
         {{"amplitude", "amplitude"}, {"wavelength", "wavelength"}, {"dropoff", "dropoff"}, {"offset", "offset"}}},
        {{MFn::kDeformSquash},
         {{"startSmoothness", "start_smoothness"},
          {"endSmoothness", "end_smoothness"},
          {"expand", "expand"},
          {"factor", "factor"}}},
        {{MFn::kDeformTwist}, {{"startAngle", "start_angle"}, {"endAngle", "end_angle"}}},
        {{MFn::kDeformWave},
         {{"amplitude", "amplitude"},
          {"wavelength", "wavelength"},
          {"dropoff", "dropoff"},
          {"dropoffPosition", "dropoff_position"},
          {"offset", "offset"}}},
        // The sampler fills the two arrays, wire by wire.
        {{MFn::kWire},
         {{"", "wire_scale", kFloatArray},
          {"", "wire_dropoff", kFloatArray},
          {"localIntensity", "local_intensity"},
          {"rotation", "rotation"}}},
        {{MFn::kWrapFilter},
         {{"dropoff", "dropoff"},
          {"smoothness", "smoothness"},
          {"weightThreshold", "weight_threshold"},
          {"maxDistance", "max_distance"}}},
        {{MFn::kSculpt},
         {{"maximumDisplacement", "max_displacement"},
          {"startPosition", "start_position", kVector},
          {"dropoffDistance", "dropoff_distance"},
          {"maxDistance", "max_distance"}}},
    },
};

// Appends to what the record already holds, so several tables can be applied to one node in turn.
// A node that matches nothing in the table leaves the record as it was.
void AddRows(AnimatedNode& record, const Table& table, i32 flags)
{
    // One matching kind is enough; the kinds of a family are alternatives.
    const auto matches = [&](const Family& family) {
        return std::ranges::any_of(family.kinds, [&](MFn::Type kind) { return record.node.hasFn(kind); });
    };
    for (const Choice& choice : table)
    {
        // The search ends at the first match, so the order of families inside a choice matters: if
        // a node answers to two of them, the later one is ignored. Put a derived kind ahead of its
        // base when adding one.
        const auto family = std::ranges::find_if(choice, matches);
        if (family == choice.end())
            continue;
        // The flags apply to the whole table. Attributes that need other flags have to go in a
        // table of their own, as the points do.
        for (const Row& row : family->rows)
            record.AddAnimatedAttribute(row.type, row.name, row.mayaAttribute, flags);
    }
}

// Transforms are sampled unless the options ask for curves, and then the user's setting is passed
// on unchanged. Its bits are therefore read as AnimatedAttribute flags and must keep the same
// meaning.
i32 GetTransformFlags()
{
    const ExportOptions& options = GetExportOptions();
    return options.AsksForCurves() ? options.animTakeOptions : AnimatedAttribute::kSampledKeys;
}

/// Points each weight at the plug that drives it, which is the one that an animator keys. A weight that nothing but a
/// curve drives is read where it stands, as a target's element is a compound that holds no one number.
bool SetWeightSources(AnimatedNode& constraint)
{
    // One status runs through the whole function. After a failure the element list stays empty or
    // the loop condition ends the loop, and the final Check sees the same status.
    MStatus status;
    const MPlug array = MFnDependencyNode(constraint.node).findPlug("target", &status);
    const std::vector<MPlug> targets = status ? Elements(array, &status) : std::vector<MPlug>();
    // The index is the element's place in the list, and it becomes the index in "weights". A
    // target skipped below still uses up its index, so the weights after it do not shift.
    for (unsigned i = 0; status && i < targets.size(); ++i)
    {
        // A null plug is passed over. If the lookup also failed, the loop condition stops the loop
        // before the next target.
        const MPlug weight = FindTargetChild(targets[i], "tw", &status);
        if (weight.isNull())
            continue;
        const std::vector<MPlug> sources = ConnectedPlugs(weight, Side::kSource, &status);
        // Three cases follow. With no source, or with an animation curve as the first source, the
        // weight plug itself is used. With anything else, such as the constraint's own "W0"
        // attribute, that source plug is used, since the keys are on it.
        const bool isKeyedHere = !sources.empty() && sources.front().node().hasFn(MFn::kAnimCurve);
        constraint.SetFloatArraySourcePlug("weights", i, sources.empty() || isKeyedHere ? weight : sources.front());
    }
    return Check(status);
}

// Gives the "phase" vector one plug per component. The row has to be in the record already, so
// this runs after AddRows.
bool SetPhaseSources(AnimatedNode& turbulence)
{
    const MFnDependencyNode field(turbulence.node);
    MStatus status;
    // Once one lookup fails, the lookups after it return null plugs and leave the status alone, so
    // the first error is the one that is checked. The order in which the three arguments are
    // evaluated does not matter. The caller drops the record on failure, so the null plugs are not
    // exported.
    const auto find = [&](const char* name) { return status ? field.findPlug(name, &status) : MPlug(); };
    turbulence.SetVectorSourcePlugs("phase", find("phaseX"), find("phaseY"), find("phaseZ"));
    return Check(status);
}

// Looks at connections in both directions, and compares the exact API type instead of asking
// hasFn. A failed query counts as no particles, so the emitter is then left out.
bool FeedsParticles(const MObject& emitter)
{
    MStatus status;
    const std::vector<MObject> nodes = ConnectedNodes(emitter, Side::kEither, &status);
    return Check(status) &&
           std::ranges::any_of(nodes, [](const MObject& node) { return node.apiType() == MFn::kParticle; });
}

} // namespace

// The record enters the list before its rows are known, so a material that matches no family still
// has an entry, with no attributes.
void ExportContext::BuildMaterialAttributes(const MObject& node)
{
    AddRows(m_contents.animatedMaterials.emplace_back(node), kMaterialTable, kKeysAndCurves);
}

// Two passes over one record, because the flags differ: a mesh gets "points" as curves only, while
// a camera gets its five computed rows from the second table with both flags.
void ExportContext::BuildShapeAttributes(const MObject& node)
{
    AnimatedNode& record = m_contents.animatedShapes.emplace_back(node);
    AddRows(record, kPointsTable, AnimatedAttribute::kCurves);
    AddRows(record, kShapeTable, kKeysAndCurves);
}

// Unlike the other builders, this one can reject a node. It fills a local record and adds it at
// the end, so an early return leaves nothing half built in the list.
void ExportContext::BuildTransformAttributes(const MObject& node)
{
    if (node.hasFn(MFn::kEmitter) && !FeedsParticles(node))
        return;

    AnimatedNode record(node);
    AddRows(record, kTransformTable, GetTransformFlags());
    // With the option off, a constraint node is still recorded, but without weights or offset, and
    // its target plugs are not visited.
    if (GetExportOptions().constraints)
    {
        AddRows(record, kConstraintTable, GetTransformFlags());
        // Must follow the AddRows call above, which creates the "weights" attribute that the
        // sources are set on.
        if (node.hasFn(MFn::kConstraint) && !SetWeightSources(record))
            return;
    }
    if (node.hasFn(MFn::kTurbulence) && !SetPhaseSources(record))
        return;
    // The last use of the record, so it can be moved from.
    m_contents.animatedTransforms.push_back(std::move(record));
}

void ExportContext::BuildDeformerAttributes(const MObject& node)
{
    AddRows(m_contents.animatedDeformers.emplace_back(node), kDeformerTable, kKeysAndCurves);
}

} // namespace ZVK
