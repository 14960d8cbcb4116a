/*
 * Turns Maya's field nodes and particle emitters into text chunks made of a header, a transform
 * body, setting lines and a footer. The field exporters differ only in the function set, keyword
 * and lambda that they hand to WriteField, which writes the lines common to fields and then calls
 * the lambda for the rest. ExportEmitter takes its own path and looks up the emitter's connections
 * before it writes anything. The && chains stop at the first failure, so the order of their
 * operands is also the order of the lines in the file. What version 3 has no room for is guarded
 * by a test of the version.
 */
#include "writers/Dynamics.h"

#include "output/LineWriters.h"
#include "scene/ExportContext.h"
#include "scene/ExportOptions.h"
#include "scene/WorldScale.h"
#include "support/Graph.h"
#include "support/PlugValues.h"
#include "writers/NodeChunk.h"
#include "writers/SettingLines.h"
#include "writers/TransformBody.h"

#include <maya/MFnAirField.h>
#include <maya/MFnDragField.h>
#include <maya/MFnGravityField.h>
#include <maya/MFnNewtonField.h>
#include <maya/MFnRadialField.h>
#include <maya/MFnTurbulenceField.h>
#include <maya/MFnUniformField.h>
#include <maya/MFnVolumeAxisField.h>
#include <maya/MFnVortexField.h>

#include <algorithm>

namespace ZVK
{
namespace
{

// The words of an enumeration, by Maya's value. The first also stands for any value beyond them.
constexpr const char* kFieldVolumes[] = {"NONE", "CUBE", "SPHERE", "CYLINDER", "CONE", "TORUS"};
// An emitter has no NONE, so this table sits one place lower than the one for fields: value 2 is
// CYLINDER here and SPHERE there. The two can't be merged or exchanged.
constexpr const char* kEmitterVolumes[] = {"CUBE", "SPHERE", "CYLINDER", "CONE", "TORUS"};
// GEOMETRY stands twice because values 2 and 3 share one word. Without the repeat, VOLUME would
// move to place 3 and the value 4 would fall back to DIRECTIONAL.
constexpr const char* kEmitterTypes[] = {"DIRECTIONAL", "OMNI", "GEOMETRY", "GEOMETRY", "VOLUME"};

// Serves fields and emitters alike. The shape itself is not in here, because its words differ
// between the two.
constexpr PlugLine kVolumeLines[] = {
    {"volume_offset", "volumeOffset", PlugLine::kFloat3},
    {"volume_sweep", "volumeSweep"},
    {"inner_radius", "sectionRadius"},
};

// Written for an emitter in every version. The left name goes into the file, the right one is
// Maya's short attribute name.
constexpr PlugLine kEmissionLines[] = {
    {"rate", "rat"},         {"max_distance", "max"},
    {"min_distance", "min"}, {"direction", "d", PlugLine::kFloat3},
    {"spread", "spr"},       {"particle_colour", "pc", PlugLine::kFloat3},
};

// Kept apart from the emission lines above because these two are written only above version 3,
// after the volume lines.
constexpr PlugLine kEmissionSpeedLines[] = {{"speed", "speed"}, {"speed_random", "speedRandom"}};

/// What the format keeps for an emitter and Maya does not.
constexpr std::pair<const char*, float> kFixedEmitterLines[] = {
    {"size", 1},
    {"size_random", 0},
    {"mass", 1},
    {"mass_random", 0},
    {"alpha", 1},
    {"alpha_random", 0},
    {"hue_offset", 0},
    {"saturation_offset", 0},
    {"luminance_offset", 0},
};

// The value is read before the line is begun, so a refused attribute leaves no half line behind. A
// volumeShape of 3 with the field table gives "volume_shape CYLINDER".
bool WriteWordLine(ExportStream& out, const char* key, const MFnDependencyNode& node, const char* attribute,
                   std::span<const char* const> words)
{
    int value = 0;
    if (!ReadPlug(node, attribute, value))
        return false;
    out << '\t' << key << ' ' << WordFor(value, words) << '\n';
    return true;
}

/// Writes lines from the getters of a field's function set.
template <class FunctionSet>
class FieldLines
{
public:
    // The three scales of the axes are averaged into one, since a distance or speed is a single
    // number. This happens once for each object, not once for each line.
    FieldLines(ExportStream& out, FunctionSet& field)
        : m_out(out), m_field(field), m_scale(AverageScale(GetWorldScale(field.object())))
    {
    }

    // The getter is a pointer to a member function of the function set. No scale is passed, so
    // this is for flags, factors, directions and the like.
    template <class Getter>
    bool Write(const char* key, Getter getter) const
    {
        return WriteQueriedLine(m_out, key, m_field, getter);
    }

    /// A distance or a speed.
    template <class Getter>
    bool WriteScaled(const char* key, Getter getter) const
    {
        return WriteQueriedLine(m_out, key, m_field, getter, m_scale);
    }

private:
    // Both references are borrowed: the stream and the function set have to outlive this object.
    ExportStream& m_out;
    FunctionSet& m_field;
    float m_scale = 1;
};

bool WriteFieldVolume(ExportStream& out, const MFnField& field)
{
    // These lines are written even when the shape is NONE; no line depends on the value of
    // another.
    return WriteWordLine(out, "volume_shape", field, "volumeShape", kFieldVolumes) &&
           RequireLines(out, field.object(), WriteIntPlug(out, "volume_exclusion", field, "volumeExclusion")) &&
           WriteSettings(out, field.object(), kVolumeLines);
}

// Opens the node a second time as a plain MFnField, whose getters every kind of field has, so this
// part needs no template. The transform body comes before the field's lines.
bool WriteFieldCommon(ExportStream& out, const MObject& node, const ExportContext& context)
{
    MStatus status;
    MFnField field(node, &status);
    if (!Check(status) || !WriteTransformBody(out, node, context))
        return false;
    // Made only after the status check, because the constructor already asks the function set for
    // its object.
    const FieldLines lines(out, field);
    return lines.Write("magnitude", &MFnField::magnitude) && lines.Write("attenuation", &MFnField::attenuation) &&
           lines.WriteScaled("max_distance", &MFnField::maxDistance) &&
           lines.Write("use_max_distance", &MFnField::useMaxDistance) &&
           lines.Write("per_vertex", &MFnField::perVertex) &&
           (GetExportOptions().version <= 3 || WriteFieldVolume(out, field));
}

// FunctionSet has to be named by the caller, as it decides which getters writeOwnLines may pass.
// The lambda takes its argument as auto because the type of FieldLines changes with it. A failure
// after the header returns without writing the footer, and the false result is the only sign of
// that.
template <class FunctionSet, class WriteOwnLines>
bool WriteField(ExportStream& out, const MObject& node, const ExportContext& context, const char* keyword,
                WriteOwnLines writeOwnLines)
{
    MStatus status;
    FunctionSet field(node, &status);
    return Check(status) && WriteNodeHeader(out, node, keyword) && WriteFieldCommon(out, node, context) &&
           writeOwnLines(FieldLines(out, field)) && WriteNodeFooter(out, node);
}

/// Version 3 has room for one number only.
bool WritePhase(ExportStream& out, const MFnDependencyNode& field)
{
    // All three parts are read before the version is looked at, so a refused phaseX fails the
    // export in version 3 too, although only Z is written there.
    MVector phase;
    if (!ReadPlug(field, "phaseX", phase.x) || !ReadPlug(field, "phaseY", phase.y) ||
        !ReadPlug(field, "phaseZ", phase.z))
        return false;
    // A phase of (1, 2, 3) is written with all three numbers above version 3, and as 3 alone
    // otherwise.
    if (GetExportOptions().version > 3)
        WriteDouble3Line(out, "phase", phase);
    else
        WriteFloatLine(out, "phase", static_cast<float>(phase.z));
    return true;
}

/// What an emitter is connected to. Of several candidates, the last counts.
struct EmitterLinks
{
    // Stays null until a particle shape is found, which is how ReadEmitterLinks recognizes
    // failure.
    MObject particles;
    u32 objectId = 0; ///< the geometry that it emits from
    // The first parent of the shape in objectId. Both ids stay 0 for an emitter without geometry.
    u32 transformId = 0;
};

// The connector stands between the geometry and the emitter, so the shape is found one step
// further on, at the source of its localGeometry input. With nothing suitable connected there, the
// links stay as they were and the result is still true.
bool ReadEmittingGeometry(const MObject& connector, const ExportContext& context, EmitterLinks& links)
{
    const std::optional<MPlug> input = RequirePlug(MFnDependencyNode(connector), "localGeometry");
    if (!input)
        return false;
    MStatus status;
    for (const MObject& shape : ConnectedNodes(*input, Side::kSource, &status))
    {
        if (!HasAnyFn(shape, {MFn::kMesh, MFn::kNurbsCurve, MFn::kLattice, MFn::kNurbsSurface}))
            continue;
        // The parent is looked up only for a shape that has an id.
        links.objectId = context.IdForNode(shape);
        if (links.objectId != 0)
            links.transformId = context.IdForNode(MFnDagNode(shape).parent(0));
    }
    return Check(status);
}

// Looks at the connections on both sides of the emitter and sorts the nodes by type. apiType
// compares the exact type, so a node whose type merely derives from one of these is passed over.
bool ReadEmitterLinks(const MObject& emitter, const ExportContext& context, EmitterLinks& links)
{
    MStatus status;
    for (const MObject& node : ConnectedNodes(emitter, Side::kEither, &status))
    {
        if (node.apiType() == MFn::kParticle)
            links.particles = node;
        else if (node.apiType() == MFn::kGeoConnector && !ReadEmittingGeometry(node, context, links))
            return false;
    }
    // Tested before the particles, so that a failed query is not reported as a missing particle
    // shape.
    if (!Check(status))
        return false;
    if (links.particles.isNull())
        ShowError("Emitter not connected to a particle shape");
    return !links.particles.isNull();
}

// The caller tests the version. The ids are written even when they are 0, so the lines are the
// same for every emitter type.
bool WriteEmitterVersion4Lines(ExportStream& out, const MFnDependencyNode& emitter, const EmitterLinks& links)
{
    if (!WriteWordLine(out, "emitter_type", emitter, "emitterType", kEmitterTypes))
        return false;
    WriteLine(out, "emitter_object", links.objectId);
    WriteLine(out, "emitter_transform", links.transformId);
    if (!WriteWordLine(out, "volume_shape", emitter, "volumeShape", kEmitterVolumes) ||
        !WriteSettings(out, emitter.object(), kVolumeLines) ||
        !WriteSettings(out, emitter.object(), kEmissionSpeedLines))
        return false;
    // Constants come last and need no plug, so nothing can be refused here.
    for (const auto& [key, value] : kFixedEmitterLines)
        WriteFloatLine(out, key, value);
    return true;
}

} // namespace

bool ExportAirField(ExportStream& out, const MObject& node, const ExportContext& context)
{
    using Air = MFnAirField;
    return WriteField<Air>(out, node, context, "AIR_FIELD", [](const auto& lines) {
        return lines.Write("direction", &Air::direction) && lines.WriteScaled("speed", &Air::speed) &&
               lines.Write("inherit_velocity", &Air::inheritVelocity) &&
               lines.Write("inherit_rotation", &Air::inheritRotation) &&
               lines.Write("component_only", &Air::componentOnly) && lines.Write("spread", &Air::spread) &&
               lines.Write("enable_spread", &Air::enableSpread);
    });
}

bool ExportDragField(ExportStream& out, const MObject& node, const ExportContext& context)
{
    return WriteField<MFnDragField>(out, node, context, "DRAG_FIELD", [](const auto& lines) {
        return lines.Write("direction", &MFnDragField::direction) &&
               lines.Write("use_direction", &MFnDragField::useDirection);
    });
}

bool ExportGravityField(ExportStream& out, const MObject& node, const ExportContext& context)
{
    return WriteField<MFnGravityField>(out, node, context, "GRAVITY_FIELD", [](const auto& lines) {
        return lines.Write("direction", &MFnGravityField::direction);
    });
}

bool ExportNewtonField(ExportStream& out, const MObject& node, const ExportContext& context)
{
    // The distance goes through WriteScaled so that it follows the world scale, as max_distance
    // does.
    return WriteField<MFnNewtonField>(out, node, context, "NEWTON_FIELD", [](const auto& lines) {
        return lines.WriteScaled("min_distance", &MFnNewtonField::minDistance);
    });
}

bool ExportRadialField(ExportStream& out, const MObject& node, const ExportContext& context)
{
    return WriteField<MFnRadialField>(out, node, context, "RADIAL_FIELD", [](const auto& lines) {
        return lines.Write("radial_type", &MFnRadialField::radialType);
    });
}

bool ExportTurbulenceField(ExportStream& out, const MObject& node, const ExportContext& context)
{
    // The lambda captures here because the phase is read from plugs and not through a getter,
    // which takes the node and the stream. Capturing by reference is enough, as WriteField calls
    // the lambda before it returns.
    return WriteField<MFnTurbulenceField>(out, node, context, "TURBULENCE_FIELD", [&](const auto& lines) {
        return lines.Write("frequency", &MFnTurbulenceField::frequency) && WritePhase(out, MFnDependencyNode(node));
    });
}

bool ExportUniformField(ExportStream& out, const MObject& node, const ExportContext& context)
{
    return WriteField<MFnUniformField>(out, node, context, "UNIFORM_FIELD", [](const auto& lines) {
        return lines.Write("direction", &MFnUniformField::direction);
    });
}

bool ExportVortexField(ExportStream& out, const MObject& node, const ExportContext& context)
{
    return WriteField<MFnVortexField>(out, node, context, "VORTEX_FIELD",
                                      [](const auto& lines) { return lines.Write("axis", &MFnVortexField::axis); });
}

bool ExportVolumeAxisField(ExportStream& out, const MObject& node, const ExportContext& context)
{
    using Axis = MFnVolumeAxisField;
    return WriteField<Axis>(out, node, context, "VOLUME_AXIS_FIELD", [](const auto& lines) {
        return lines.Write("direction", &Axis::direction) &&
               lines.Write("directional_speed", &Axis::directionalSpeed) &&
               lines.Write("invert_attenuation", &Axis::invertAttenuation) &&
               lines.Write("speed_along_axis", &Axis::speedAlongAxis) &&
               lines.Write("speed_around_axis", &Axis::speedAroundAxis) &&
               lines.Write("speed_away_from_axis", &Axis::speedAwayFromAxis) &&
               lines.Write("speed_away_from_center", &Axis::speedAwayFromCenter) &&
               lines.Write("turbulence", &Axis::turbulence) &&
               lines.Write("turbulence_speed", &Axis::turbulenceSpeed) &&
               lines.Write("turbulence_frequency", &Axis::turbulenceFrequency) &&
               lines.Write("turbulence_offset", &Axis::turbulenceOffset) &&
               lines.Write("detail_turbulence", &Axis::detailTurbulence);
    });
}

bool ExportEmitter(ExportStream& out, const MObject& node, const ExportContext& context)
{
    MStatus status;
    const MFnDagNode emitter(node, &status);
    EmitterLinks links;
    // The links are read ahead of the header, so an emitter without particles fails before any of
    // its chunk is in the stream.
    if (!Check(status) || !ReadEmitterLinks(node, context, links) || !WriteNodeHeader(out, node, "EMITTER") ||
        !WriteTransformBody(out, node, context))
        return false;

    // The particles can't be null here, since ReadEmitterLinks would have returned false.
    WriteLine(out, "shape", context.IdForNode(links.particles));
    return WriteSettings(out, node, kEmissionLines) &&
           (GetExportOptions().version <= 3 || WriteEmitterVersion4Lines(out, emitter, links)) &&
           WriteNodeFooter(out, node);
}

} // namespace ZVK
