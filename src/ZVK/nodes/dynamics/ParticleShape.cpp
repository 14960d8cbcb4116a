/*
 * Links a particle shape to its emitters and fields by id, and carries its settings to and from
 * files. The link to a field has two ends: the file names the fields in the shape, and PostLoad
 * then enters the shape in each field. Copying either shares the source's fields or clones them,
 * as the model's copy flags say.
 */
#include <ZVK/nodes/dynamics/ParticleShape.h>

#include <ZVK/io/FieldIO.h>
#include <ZVK/model/Model.h>
#include <ZVK/model/Property.h>
#include <ZVK/nodes/dynamics/Field.h>

namespace ZVK
{

namespace
{

// The first entry is the fallback for an unknown word, so LIVE_FOREVER has to stay on top.
constexpr ZCodeWord kLifespanWords[] = {
    {kLifespanLiveForever, "LIVE_FOREVER"},
    {kLifespanConstant, "CONSTANT"},
    {kLifespanRandom, "RANDOM"},
};

// POINT and POINTS both stand for kParticlePoint. POINT is also the fallback for an unknown word,
// and so comes first.
constexpr ZCodeWord kParticleWords[] = {
    {kParticlePoint, "POINT"},
    {kParticlePointSprites, "POINT_SPRITES"},
    {kParticleStreak, "STREAK"},
    {kParticleSphere, "SPHERE"},
    {kParticleMultiPoint, "MULTI_POINT"},
    {kParticleMultiStreak, "MULTI_STREAK"},
    {kParticleSprites, "SPRITES"},
    {kParticleNumeric, "NUMERIC"},
    {kParticlePoint, "POINTS"},
};

} // namespace

// Takes the array by value, so dropping nodes does not touch the caller's list.
ZArray<u32> ZParticleShape::IdsOfHeld(ZArray<ZBase*> nodes) const
{
    nodes.RemoveIf([this](const ZBase* node) { return !IsValidNode(node); });
    return IdsOf(nodes);
}

// Forgets the node in both lists. Unlike in ZField, an emptied list has no say in the result,
// which is left to ZGeometry.
bool ZParticleShape::NodeDeath(u32 id)
{
    m_emitterIds.RemoveFirst(id);
    m_fieldIds.RemoveFirst(id);
    return ZGeometry::NodeDeath(id);
}

// Needs the fields to be in the model already. Run it once per load, since AddShape would list the
// shape a second time.
void ZParticleShape::PostLoad()
{
    for (ZField* field : Resolve<ZField>(m_fieldIds))
        field->AddShape(this);
}

// The source must be a particle shape, as the cast is unchecked. With own fields {4} and source
// fields {8, 9}, the result is {8, 9} without kCopyParticles; with it, clones 20 and 21 give {4,
// 20, 21}.
void ZParticleShape::CopyLinks(const ZBase& source)
{
    const ZArray<u32>& sourceFields = static_cast<const ZParticleShape&>(source).m_fieldIds;
    if (!GetModel()->GetCopyFlags().Test(kCopyParticles))
        m_fieldIds.Get() = sourceFields;
    else
        for (const ZField* field : Resolve<ZField>(sourceFields))
        {
            // The clones join the fields that act on this shape already. A custom field cannot be cloned, so both
            // shapes share it.
            const ZBase* const clone = field->Clone();
            m_fieldIds.Append(IdOf(clone ? clone : field));
        }
    ZGeometry::CopyLinks(source);
}

void ZParticleShape::Fields(ZFieldIO& io)
{
    ZGeometry::Fields(io);
    // The count has to come before the ids, as a reader must know how many follow.
    io.Field("fields", SizeOf(m_fieldIds));
    io.Each("\t\t%\n", m_fieldIds);
    if (!io.Since(4))
        return;

    io.Field("depth_sort", m_depthSort);
    // The returned word is empty when the table knows it, so the warning appears just for unknown
    // ones.
    if (!WordOrFirst(io, "lifespan_type", m_lifespanType, kLifespanWords).empty())
        GetLogger()->Logf(kLogWarning,
                          "Unknown lifespan type when loading ZParticleShape \"%s\". Defaulting to kLiveForever",
                          GetName());
    io.Field("lifespan", m_lifespan);
    io.Field("lifespan_random", m_lifespanRandom);
    if (!WordOrFirst(io, "particle_type", m_particleType, kParticleWords).empty())
        GetLogger()->Logf(kLogWarning, "Unknown particle type when loading ZParticleShape \"%s\". Defaulting to kPoint",
                          GetName());
    if (io.IsText())
        io.Format("\t material %\n", m_material);
}

namespace
{

// Properties bound both types by the last enumerator, while the plain setters take any number. An
// enumerator added at the end must be named here too.
constexpr auto kSetLifespanType = &SetUpTo<&ZParticleShape::SetLifespanType, kLifespanRandom>;
constexpr auto kSetParticleType = &SetUpTo<&ZParticleShape::SetParticleType, kParticleNumeric>;

} // namespace

// clang-format off
const ZPropertyAccessor ZParticleShapePropertyAccessor{ZParticleShape::kType, ZGeometryPropertyAccessor, {
    Property<&ZParticleShape::GetEmitters, &ZParticleShape::SetEmitters>(4, "emitters", kList, TypeId::kEmitter),
    Property<&ZParticleShape::GetFields, &ZParticleShape::SetFields>(5, "fields", kList, TypeId::kField),
    Property<&ZParticleShape::GetDepthSort, &ZParticleShape::SetDepthSort>(6, "depth_sort"),
    Property<&ZParticleShape::GetLifespanType, kSetLifespanType>(7, "lifespan_type"),
    Property<&ZParticleShape::GetLifespan, &ZParticleShape::SetLifespan>(8, "lifespan"),
    Property<&ZParticleShape::GetLifespanRandom, &ZParticleShape::SetLifespanRandom>(9, "lifespan_random"),
    Property<&ZParticleShape::GetParticleType, kSetParticleType>(10, "particle_type"),
}};
// clang-format on

} // namespace ZVK
