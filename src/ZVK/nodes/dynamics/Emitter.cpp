/*
 * Streams a particle emitter, keeps its links to a particle shape and to the geometry it emits
 * from, and publishes its settings. The geometry is held as a pair of ids, the object and the
 * transform that places it, and SetEmitterObject sets or clears both together. Fields handles the
 * part common to both forms and then branches, as text and binary differ in order and content.
 * After loading, PostLoad enters the emitter in its shape's list, which completes the link in the
 * other direction.
 */
#include <ZVK/nodes/dynamics/Emitter.h>

#include <ZVK/io/FieldIO.h>
#include <ZVK/model/Instance.h>
#include <ZVK/model/Model.h>
#include <ZVK/model/Property.h>
#include <ZVK/nodes/dynamics/ParticleShape.h>

namespace ZVK
{

namespace
{

// Ties each code to the word that the text form uses for it; the binary form stores the code
// itself.
constexpr ZCodeWord kTypeWords[] = {
    {kEmitterOmni, "OMNI"},
    {kEmitterDirectional, "DIRECTIONAL"},
    {kEmitterGeometry, "GEOMETRY"},
    {kEmitterVolume, "VOLUME"},
};

constexpr ZCodeWord kVolumeWords[] = {
    {kEmitterVolumeCube, "CUBE"}, {kEmitterVolumeSphere, "SPHERE"}, {kEmitterVolumeCylinder, "CYLINDER"},
    {kEmitterVolumeCone, "CONE"}, {kEmitterVolumeTorus, "TORUS"},   {kEmitterVolumeDisc, "DISC"},
    {kEmitterVolumeGrid, "GRID"},
};

// Gives null for a shape without instances; the test has to come before index 0 is read.
const ZBone* FirstTransformOf(const ZShape& shape)
{
    ZArray<ZInstance*> instances;
    return shape.GetInstances(instances) ? instances[0]->GetTransform() : nullptr;
}

} // namespace

ZParticleShape* ZEmitter::GetShape() const
{
    return Resolve<ZParticleShape>(m_shape);
}

ZGeometry* ZEmitter::GetEmitterObject() const
{
    return Resolve<ZGeometry>(m_emitterObject);
}

bool ZEmitter::SetEmitterObject(const ZGeometry* geometry, const ZBone* transform)
{
    // Membership of the model is checked only when both nodes are given, as otherwise the call
    // just clears the pair.
    if (geometry && transform && !(IsValidNode(geometry) && IsValidNode(transform)))
        return false;

    // Clearing first means that a null for either node, or a geometry with id 0, ends with both
    // ids at 0 and still counts as success.
    m_emitterObject = m_emitterTransform = 0;
    if (geometry && transform && geometry->GetId() != 0)
    {
        m_emitterObject = geometry->GetId();
        // A transform whose id is 0 cannot be recorded, since 0 stands for none, so the geometry's
        // first instance supplies one instead.
        m_emitterTransform = IdOf(transform->GetId() != 0 ? transform : FirstTransformOf(*geometry));
    }
    return true;
}

void ZEmitter::PostLoad()
{
    // This waits until loading is done because the shape may be read after the emitter. An emitter
    // whose shape does not resolve is passed over.
    if (ZParticleShape* const shape = GetShape())
        shape->m_emitterIds.Append(GetId());
}

void ZEmitter::CopyLinks(const ZBase& source)
{
    const ZBase* const shape = GetShape();
    // With the kCopyParticles flag set the copy gets its own clone of the shape; without it, both
    // emitters refer to the same shape.
    m_shape = IdOf(shape && GetModel()->GetCopyFlags().Test(kCopyParticles) ? shape->Clone() : shape);
    ZBone::CopyLinks(source);
}

void ZEmitter::Fields(ZFieldIO& io)
{
    ZBone::Fields(io);
    io.Field("shape", m_shape);
    io.Field("rate", m_rate);
    io.Field("max_distance", m_maxDistance);
    io.Field("min_distance", m_minDistance);
    io.Field("direction", m_direction);
    io.Field("spread", m_spread);
    // The fields above have the same order in both forms; from here on the layouts part.
    io.IsText() ? TextFields(io) : BinaryFields(io);
}

void ZEmitter::TextFields(ZFieldIO& io)
{
    io.Field("particle_colour", Rgb{m_particleColour});
    // Text older than version 4 ends with the colour, so the members below keep the values they
    // had.
    if (!io.Since(4))
        return;
    // A word that is returned is one the table does not know. It leads to a warning and not to a
    // failure, and reading goes on with the next field.
    if (const std::string word = WordOrFirst(io, "emitter_type", m_emitterType, kTypeWords); !word.empty())
        GetLogger()->Logf(kLogWarning, "Unknown emitter type, \"%s\" when reading chunk \"%s\"", word.c_str(),
                          GetName());
    io.Field("emitter_object", m_emitterObject);
    io.Field("emitter_transform", m_emitterTransform);
    if (const std::string word = WordOrFirst(io, "volume_shape", m_volumeShape, kVolumeWords); !word.empty())
        GetLogger()->Logf(kLogWarning, "Unknown volume type, \"%s\" when reading chunk \"%s\"", word.c_str(),
                          GetName());
    io.Field("volume_offset", m_volumeOffset);
    io.Field("volume_sweep", m_volumeSweep);
    io.Field("inner_radius", m_innerRadius);
    io.Field("speed", m_speed);
    io.Field("speed_random", m_speedRandom);
    io.Field("size", m_size);
    io.Field("size_random", m_sizeRandom);
    io.Field("mass", m_mass);
    io.Field("mass_random", m_massRandom);
    io.Field("alpha", m_alpha);
    io.Field("alpha_random", m_alphaRandom);
    io.Field("hue_offset", m_hueOffset);
    io.Field("saturation_offset", m_saturationOffset);
    io.Field("luminance_offset", m_luminanceOffset);
}

void ZEmitter::BinaryFields(ZFieldIO& io)
{
    // Binary passes the colour as it is, whereas the text form goes through Rgb.
    io.Values(m_particleColour);
    if (!io.Since(4))
        return;
    io.Values(m_emitterType, m_emitterObject, m_emitterTransform);
    // The reserved value has a place in the binary layout but no field in the text form. Leaving
    // it out would shift all that follows.
    io.Values(m_volumeShape, m_volumeOffset, m_volumeSweep, m_reserved, m_innerRadius);
    // Mass, size, speed is the binary order; the text form has speed, size, mass. The two lists
    // cannot be merged without changing one of the formats.
    io.Values(m_mass, m_massRandom, m_size, m_sizeRandom, m_speed, m_speedRandom, m_alpha, m_alphaRandom);
    io.Values(m_hueOffset, m_saturationOffset, m_luminanceOffset);
}

namespace
{

// The two ids are set together, and null for either clears both. Alone, a geometry takes the transform of its first
// instance, and a transform is refused.
bool SetObject(ZEmitter& emitter, const ZGeometry* geometry)
{
    const ZBone* transform = emitter.GetEmitterTransform();
    // The assignment inside the condition is intended: the first instance is looked up only if the
    // emitter has no transform yet. A transform that is already set stays when the geometry is
    // exchanged, and a geometry without instances is refused if there is none to keep.
    if (geometry && !transform && !(transform = FirstTransformOf(*geometry)))
        return false;
    return emitter.SetEmitterObject(geometry, transform);
}

bool SetTransform(ZEmitter& emitter, const ZBone* transform)
{
    const ZGeometry* const geometry = emitter.GetEmitterObject();
    // A null transform passes even without a geometry and clears the pair; a real one needs a
    // geometry to go with.
    return (geometry || !transform) && emitter.SetEmitterObject(geometry, transform);
}

// Each bound is the last entry of its word table above, so a code added to the end of a table
// needs a new bound here too.
constexpr auto kSetType = &SetUpTo<&ZEmitter::SetEmitterType, kEmitterVolume>;
constexpr auto kSetVolume = &SetUpTo<&ZEmitter::SetVolumeShape, kEmitterVolumeGrid>;

} // namespace

// clang-format off
const ZPropertyAccessor ZEmitterPropertyAccessor{ZEmitter::kType, ZBonePropertyAccessor, {
    Property<&ZEmitter::GetRate, &ZEmitter::SetRate>(56, "rate"),
    Property<&ZEmitter::GetMaxDistance, &ZEmitter::SetMaxDistance>(57, "max_distance", kAnimatable),
    Property<&ZEmitter::GetMinDistance, &ZEmitter::SetMinDistance>(58, "min_distance", kAnimatable),
    Property<&ZEmitter::GetDirection, &ZEmitter::SetDirection>(59, "direction", kAnimatable),
    Property<&ZEmitter::GetSpread, &ZEmitter::SetSpread>(60, "spread", kAnimatable),
    Property<&ZEmitter::GetParticleColour, &ZEmitter::SetParticleColour>(61, "particle_colour", kAnimatable),
    Property<&ZEmitter::GetEmitterType, kSetType>(62, "emitter_type", kAnimatable),
    Property<&ZEmitter::GetEmitterObject, &SetObject>(63, "emitter_object", kAnimatable),
    Property<&ZEmitter::GetEmitterTransform, &SetTransform>(64, "emitter_transform", kAnimatable),
    Property<&ZEmitter::GetVolumeShape, kSetVolume>(65, "volume_shape", kAnimatable),
    Property<&ZEmitter::GetVolumeOffset, &ZEmitter::SetVolumeOffset>(66, "volume_offset", kAnimatable),
    Property<&ZEmitter::GetVolumeSweep, &ZEmitter::SetVolumeSweep>(67, "volume_sweep", kAnimatable),
    Property<&ZEmitter::GetInnerRadius, &ZEmitter::SetInnerRadius>(68, "inner_radius", kAnimatable),
    Property<&ZEmitter::GetSpeed, &ZEmitter::SetSpeed>(69, "speed", kAnimatable),
    Property<&ZEmitter::GetSpeedRandom, &ZEmitter::SetSpeedRandom>(70, "speed_random", kAnimatable),
    Property<&ZEmitter::GetSize, &ZEmitter::SetSize>(71, "size", kAnimatable),
    Property<&ZEmitter::GetSizeRandom, &ZEmitter::SetSizeRandom>(72, "size_random", kAnimatable),
    Property<&ZEmitter::GetMass, &ZEmitter::SetMass>(73, "mass", kAnimatable),
    Property<&ZEmitter::GetMassRandom, &ZEmitter::SetMassRandom>(74, "mass_random", kAnimatable),
    Property<&ZEmitter::GetAlpha, &ZEmitter::SetAlpha>(75, "alpha", kAnimatable),
    Property<&ZEmitter::GetAlphaRandom, &ZEmitter::SetAlphaRandom>(76, "alpha_random", kAnimatable),
    Property<&ZEmitter::GetHueOffset, &ZEmitter::SetHueOffset>(77, "hue_offset", kAnimatable),
    Property<&ZEmitter::GetSaturationOffset, &ZEmitter::SetSaturationOffset>(78, "saturation_offset", kAnimatable),
    Property<&ZEmitter::GetLuminanceOffset, &ZEmitter::SetLuminanceOffset>(79, "luminance_offset", kAnimatable),
}};
// clang-format on

} // namespace ZVK
