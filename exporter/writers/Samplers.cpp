/*
 * Appends the values of the current frame to the series of an animated record. A RecordSampler is
 * prepared first, which gives each attribute its scale axis, and its sample function is then
 * called for each frame. Values come by two routes: QuerySampler asks a Maya function set, while
 * SamplePlugs reads the node's plugs according to the attribute's type. Transforms go through a
 * table of kinds, so one node may be handled by several functions that share a FrameScale.
 */
#include "writers/Samplers.h"

#include "scene/WorldScale.h"
#include "support/Messages.h"
#include "writers/AttributeDeformers.h"
#include "writers/BoneSample.h"
#include "writers/Cameras.h"
#include "writers/Constraints.h"
#include "writers/Volumes.h"

#include <maya/MFnAirField.h>
#include <maya/MFnCamera.h>
#include <maya/MFnDragField.h>
#include <maya/MFnGravityField.h>
#include <maya/MFnNewtonField.h>
#include <maya/MFnPhongShader.h>
#include <maya/MFnRadialField.h>
#include <maya/MFnTurbulenceField.h>
#include <maya/MFnUniformField.h>
#include <maya/MFnVolumeAxisField.h>
#include <maya/MFnVortexField.h>
#include <maya/MFnWireDeformer.h>

#include <algorithm>
#include <type_traits>

namespace ZVK
{
namespace
{

/// Samples through the queries of a function set. The first failure is shown, and the later queries do nothing.
template <class FunctionSet>
class QuerySampler
{
public:
    // The function set attaches to the node and leaves its result in m_status. If that fails, the
    // failure is shown here and each Take returns at once.
    explicit QuerySampler(AnimatedNode& record) : m_record(record), m_functionSet(record.node, &m_status)
    {
        Check(m_status);
    }

    bool IsGood() const { return m_status; }

    /// The factor is for a number.
    template <class Query>
    QuerySampler& Take(std::string_view name, Query query, double factor = 1)
    {
        // Because the status is kept between calls, a chain stops at its first failure and shows
        // that failure once.
        if (!IsGood())
            return *this;
        const auto value = (m_functionSet.*query)(&m_status);
        // The types compared are const because value is declared const auto; without the const
        // neither branch would match, and a switch would be pushed as a number. Integers, such as
        // the radial type, take the last branch and become floating point through the factor.
        if constexpr (std::is_same_v<decltype(value), const bool>)
            m_record.PushBoolSample(name, value);
        else if constexpr (std::is_same_v<decltype(value), const MVector>)
            m_record.PushVectorSample(name, value);
        else
            m_record.PushFloatSample(name, value * factor);
        Check(m_status);
        return *this;
    }

private:
    AnimatedNode& m_record;
    // Must stay declared before m_functionSet: members are initialised in this order, and the
    // function set's constructor writes to the status.
    MStatus m_status;
    FunctionSet m_functionSet;
};

/// Whether a value that is not an array is written from its samples.
bool TakesSampledKeys(const AnimatedNode& record)
{
    // Arrays are left out because a constraint's weights are sampled in any case. A constraint
    // whose weights alone have the flag therefore answers false, and its transform is not sampled.
    return std::ranges::any_of(record.attributes, [](const AnimatedAttribute& attribute) {
        return (attribute.flags & AnimatedAttribute::kSampledKeys) != 0 &&
               attribute.type != AnimatedAttribute::kFloatArray && attribute.type != AnimatedAttribute::kVectorArray;
    });
}

/// Switches and rotations are never read from their plugs.
void SamplePlugs(AnimatedNode& record, const AnimatedAttribute& attribute, FrameScale& scale)
{
    // Only a single number is multiplied by the factor of its scale axis here; the other types are
    // read without one.
    if (attribute.type == AnimatedAttribute::kFloat)
        record.SampleFloatPlug(attribute.name, scale.Along(attribute.scaleAxis));
    else if (attribute.type == AnimatedAttribute::kColour)
        record.SampleColourPlugs(attribute.name);
    else if (attribute.type == AnimatedAttribute::kVector)
        record.SampleVectorPlugs(attribute.name);
    else if (attribute.type == AnimatedAttribute::kFloatArray)
        record.SampleFloatArrayPlugs(attribute.name);
    else if (attribute.type == AnimatedAttribute::kVectorArray)
        record.SampleVectorArrayPlugs(attribute.name);
}

void SampleAllPlugs(AnimatedNode& record)
{
    // One FrameScale serves all the attributes of the node for this frame.
    FrameScale scale(record.node);
    for (const AnimatedAttribute& attribute : record.attributes)
        SamplePlugs(record, attribute, scale);
}

double MeanWorldScale(FrameScale& scale)
{
    // A distance or speed has no axis of its own, so it takes one averaged factor instead of that
    // of a single axis.
    return AverageScale(scale.Get());
}

void SampleTransform(AnimatedNode& record, FrameScale& /*scale*/)
{
    BoneSample sample;
    // One call fills all four values, so they describe the same moment.
    SampleBoneTransform(record.node, &sample);
    record.PushVectorSample("translate", sample.translate);
    record.PushRotationSample("rotation", sample.rotation);
    record.PushVectorSample("scale", sample.scale);
    record.PushBoolSample("visible", sample.visible);
}

/// The weights' keys are written whatever the flags, for the chunk has told the reader how many to expect.
void SampleConstraint(AnimatedNode& record, FrameScale& scale)
{
    // Comes before the test below, which would otherwise leave out the weights of a constraint
    // that has no other sampled keys.
    record.SampleFloatArrayPlugs("weights");
    // Pole vector constraints stop here, whatever their flags, and give no offset samples.
    if (record.node.hasFn(MFn::kPoleVectorConstraint) || !TakesSampledKeys(record))
        return;
    // The offset is sampled only if the record lists it, and each component is scaled by its own
    // factor.
    for (const AnimatedAttribute& attribute : record.attributes)
    {
        if (attribute.name == "offset")
            record.SampleVectorPlugs(attribute.name, scale.Factors(attribute.scaleAxis));
    }
}

/// "spread" is exported by its curve alone.
void SampleEmitter(AnimatedNode& record, FrameScale& /*scale*/)
{
    record.SampleFloatPlug("max_distance");
    record.SampleFloatPlug("min_distance");
    record.SampleVectorPlugs("direction");
    record.SampleColourPlugs("particle_color");
}

void SampleFieldBaseAttributes(AnimatedNode& record, FrameScale& scale)
{
    // Runs for any kind of field, ahead of the function for its own kind. The largest distance is
    // a length and takes the mean scale; magnitude and attenuation are pushed as they are.
    QuerySampler<MFnField>(record)
        .Take("magnitude", &MFnField::magnitude)
        .Take("attenuation", &MFnField::attenuation)
        .Take("max_distance", &MFnField::maxDistance, MeanWorldScale(scale))
        .Take("use_max_distance", &MFnField::useMaxDistance)
        .Take("per_vertex", &MFnField::perVertex);
}

void SampleAir(AnimatedNode& record, FrameScale& scale)
{
    QuerySampler<MFnAirField>(record)
        .Take("direction", &MFnAirField::direction)
        .Take("speed", &MFnAirField::speed, MeanWorldScale(scale))
        .Take("inherit_velocity", &MFnAirField::inheritVelocity)
        .Take("inherit_rotation", &MFnAirField::inheritRotation)
        .Take("component_only", &MFnAirField::componentOnly)
        .Take("spread", &MFnAirField::spread)
        .Take("enable_spread", &MFnAirField::enableSpread);
}

void SampleDrag(AnimatedNode& record, FrameScale& /*scale*/)
{
    QuerySampler<MFnDragField>(record)
        .Take("direction", &MFnDragField::direction)
        .Take("use_direction", &MFnDragField::useDirection);
}

void SampleGravity(AnimatedNode& record, FrameScale& /*scale*/)
{
    QuerySampler<MFnGravityField>(record).Take("direction", &MFnGravityField::direction);
}

void SampleNewton(AnimatedNode& record, FrameScale& scale)
{
    QuerySampler<MFnNewtonField>(record).Take("min_distance", &MFnNewtonField::minDistance, MeanWorldScale(scale));
}

void SampleRadial(AnimatedNode& record, FrameScale& /*scale*/)
{
    QuerySampler<MFnRadialField>(record).Take("radial_type", &MFnRadialField::radialType);
}

void SampleTurbulence(AnimatedNode& record, FrameScale& /*scale*/)
{
    // The phase is read from its plugs rather than through the function set. Testing IsGood keeps
    // it from being sampled after the frequency has failed.
    if (QuerySampler<MFnTurbulenceField>(record).Take("frequency", &MFnTurbulenceField::frequency).IsGood())
        record.SampleVectorPlugs("phase");
}

void SampleUniform(AnimatedNode& record, FrameScale& /*scale*/)
{
    QuerySampler<MFnUniformField>(record).Take("direction", &MFnUniformField::direction);
}

void SampleVolumeAxis(AnimatedNode& record, FrameScale& /*scale*/)
{
    using Field = MFnVolumeAxisField;
    // Most of these are plain numbers, but the type that each getter returns decides how it is
    // pushed: the direction and the turbulence offset go in as vectors, and the inverted
    // attenuation as a switch.
    QuerySampler<Field>(record)
        .Take("direction", &Field::direction)
        .Take("directional_speed", &Field::directionalSpeed)
        .Take("invert_attenuation", &Field::invertAttenuation)
        .Take("speed_along_axis", &Field::speedAlongAxis)
        .Take("speed_around_axis", &Field::speedAroundAxis)
        .Take("speed_away_from_axis", &Field::speedAwayFromAxis)
        .Take("speed_away_from_center", &Field::speedAwayFromCenter)
        .Take("turbulence_frequency", &Field::turbulenceFrequency)
        .Take("turbulence_offset", &Field::turbulenceOffset)
        .Take("turbulence", &Field::turbulence)
        .Take("turbulence_speed", &Field::turbulenceSpeed)
        .Take("detail_turbulence", &Field::detailTurbulence);
}

void SampleVortex(AnimatedNode& record, FrameScale& /*scale*/)
{
    QuerySampler<MFnVortexField>(record).Take("axis", &MFnVortexField::axis);
}

/// A transform goes through every row whose kind it has, and they share its world scale.
constexpr std::pair<MFn::Type, void (*)(AnimatedNode&, FrameScale&)> kTransformSamplers[] = {
    {MFn::kTransform, SampleTransform},
    {MFn::kConstraint, SampleConstraint},
    {MFn::kEmitter, SampleEmitter},
    {MFn::kField, SampleFieldBaseAttributes},
    {MFn::kAir, SampleAir},
    {MFn::kDrag, SampleDrag},
    {MFn::kGravity, SampleGravity},
    {MFn::kNewton, SampleNewton},
    {MFn::kRadial, SampleRadial},
    {MFn::kTurbulence, SampleTurbulence},
    {MFn::kUniform, SampleUniform},
    {MFn::kVolumeAxis, SampleVolumeAxis},
    {MFn::kVortex, SampleVortex},
};

bool SampleEachWire(AnimatedNode& record)
{
    MStatus status;
    const MFnWireDeformer deformer(record.node, &status);
    // If the attachment failed, the count is zero and the loop does not run, but the status still
    // holds the failure for Check to show at the end.
    const unsigned numWires = status ? deformer.numWires(&status) : 0;
    for (unsigned i = 0; status && i < numWires; ++i)
    {
        // The index i keeps the wires apart: with two wires, "wire_scale" gets a value at 0 and
        // another at 1, and "wire_dropoff" likewise.
        record.PushFloatArraySample("wire_scale", i, deformer.wireScale(i, &status));
        if (status)
            record.PushFloatArraySample("wire_dropoff", i, deformer.wireDropOffDistance(i, &status));
    }
    return Check(status);
}

void SampleWire(AnimatedNode& record)
{
    // A wire that fails also costs the frame the two values that belong to the deformer as a
    // whole.
    if (!SampleEachWire(record))
        return;
    QuerySampler<MFnWireDeformer>(record)
        .Take("local_intensity", &MFnWireDeformer::localIntensity)
        .Take("rotation", &MFnWireDeformer::rotation);
}

void SampleCamera(AnimatedNode& record)
{
    // Worked out once, so that both clipping planes get the same factor within a frame. The aspect
    // and the two fields of view are not lengths and take none.
    const double depthScale = ClippingPlaneScale(record.node);
    QuerySampler<MFnCamera>(record)
        .Take("aspect", &MFnCamera::aspectRatio)
        .Take("near", &MFnCamera::nearClippingPlane, depthScale)
        .Take("far", &MFnCamera::farClippingPlane, depthScale)
        .Take("horiz_aspect", &MFnCamera::horizontalFieldOfView)
        .Take("vert_aspect", &MFnCamera::verticalFieldOfView);
}

void SampleShaderAttributes(AnimatedNode& record)
{
    FrameScale scale(record.node);
    for (const AnimatedAttribute& attribute : record.attributes)
    {
        // The shininess is asked of the Phong function set as its cosine power; every other
        // attribute is read from plugs by its type.
        if (attribute.name == "shininess")
            QuerySampler<MFnPhongShader>(record).Take(attribute.name, &MFnPhongShader::cosPower);
        else
            SamplePlugs(record, attribute, scale);
    }
}

void SampleFieldAttributes(AnimatedNode& record)
{
    // Where only curves are written, nothing but the weights is sampled.
    const bool takesKeys = TakesSampledKeys(record);
    // Made anew on each call, because the world scale may itself be animated, and shared by all
    // the rows that match.
    FrameScale scale(record.node);
    for (const auto& [kind, sample] : kTransformSamplers)
    {
        // Rows are tried in table order, so an air field gets the common field values before its
        // own. With no sampled keys only the constraint row may run, and SampleConstraint then
        // stops after the weights.
        if (record.node.hasFn(kind) && (takesKeys || kind == MFn::kConstraint))
            sample(record, scale);
    }
}

void SampleDeformerAttributes(AnimatedNode& record)
{
    // A wire deformer's values are held per wire or asked of its function set, so it does not take
    // the plug route.
    if (record.node.hasFn(MFn::kWire))
        SampleWire(record);
    else
        SampleAllPlugs(record);
}

void SampleLightCameraVolumeAttributes(AnimatedNode& record)
{
    // Cameras go through their function set; lights, volumes and geometry are read from plugs.
    if (record.node.hasFn(MFn::kCamera))
        SampleCamera(record);
    else
        SampleAllPlugs(record);
}

// Shader attributes are not lengths in the scene, so none is given an axis. The unused parameters
// are there to fit the scaleAxis pointer.
ScaleAxis Unscaled(const MObject& /*node*/, std::string_view /*key*/)
{
    return ScaleAxis::kNone;
}

// Adapts VolumeDimensionAxis, which needs only the key, to the signature of the scaleAxis pointer.
ScaleAxis VolumeScaleAxis(const MObject& /*node*/, std::string_view key)
{
    return VolumeDimensionAxis(key);
}

} // namespace

void RecordSampler::Prepare(AnimatedNode& record) const
{
    // Must run before the first sample, since SamplePlugs and SampleConstraint read the axis
    // stored here. Only the choice of axis is kept; the factor is looked up again for each frame.
    for (AnimatedAttribute& attribute : record.attributes)
        attribute.scaleAxis = scaleAxis(record.node, attribute.name);
}

// Each sampler pairs the function that reads a frame with the one that picks the axes, so the two
// must suit the same list of records.
const RecordSampler kShaderSampler{SampleShaderAttributes, Unscaled};
const RecordSampler kFieldSampler{SampleFieldAttributes, ConstraintScaleAxis};
const RecordSampler kDeformerSampler{SampleDeformerAttributes, NonLinearSettingAxis};
const RecordSampler kLightCameraVolumeSampler{SampleLightCameraVolumeAttributes, VolumeScaleAxis};

} // namespace ZVK
