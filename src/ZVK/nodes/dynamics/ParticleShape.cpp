#include <ZVK/nodes/dynamics/ParticleShape.h>

#include <ZVK/io/FieldIO.h>
#include <ZVK/model/Model.h>
#include <ZVK/model/Property.h>
#include <ZVK/nodes/dynamics/Field.h>

namespace ZVK
{

namespace
{

constexpr ZCodeWord kLifespanWords[] = {
    {kLifespanLiveForever, "LIVE_FOREVER"},
    {kLifespanConstant, "CONSTANT"},
    {kLifespanRandom, "RANDOM"},
};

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

/// A code whose unknown words read as the table's first, with a warning.
struct DefaultingWord
{
    u32& code;
    std::span<const ZCodeWord> table;
    const char* what = nullptr;
    const char* defaultName = nullptr;
    const char* shapeName = nullptr;

    void Fields(ZFieldIO& io) const
    {
        std::string unknown;
        io.Values(Worded{code, table, &unknown});
        if (unknown.empty())
            return;
        code = table.front().code;
        GetLogger()->Logf(kLogWarning, "Unknown %s type when loading ZParticleShape \"%s\". Defaulting to %s", what,
                          shapeName, defaultName);
    }
};

} // namespace

ZArray<u32> ZParticleShape::IdsOfHeld(ZArray<ZBase*> nodes) const
{
    nodes.RemoveIf([this](const ZBase* node) { return !IsValidNode(node); });
    return IdsOf(nodes);
}

bool ZParticleShape::NodeDeath(u32 id)
{
    m_emitterIds.RemoveFirst(id);
    m_fieldIds.RemoveFirst(id);
    return ZGeometry::NodeDeath(id);
}

void ZParticleShape::PostLoad()
{
    for (ZField* field : Resolve<ZField>(m_fieldIds))
        field->AddShape(this);
}

void ZParticleShape::CopyLinks(const ZBase& source)
{
    if (GetModel()->GetCopyFlags().Test(kCopyParticles))
        for (const ZField* field : Resolve<ZField>(std::exchange(m_fieldIds, {})))
        {
            // A custom field cannot be cloned, so both shapes share it.
            const ZBase* const clone = field->Clone();
            m_fieldIds.Append(IdOf(clone ? clone : field));
        }
    ZGeometry::CopyLinks(source);
}

void ZParticleShape::Fields(ZFieldIO& io)
{
    ZGeometry::Fields(io);
    io.Field("fields", SizeOf(m_fieldIds));
    io.Each("\t\t%\n", m_fieldIds);
    if (!io.Since(4))
        return;

    io.Field("depth_sort", m_depthSort);
    io.Field("lifespan_type", DefaultingWord{m_lifespanType, kLifespanWords, "lifespan", "kLiveForever", GetName()});
    io.Field("lifespan", m_lifespan);
    io.Field("lifespan_random", m_lifespanRandom);
    io.Field("particle_type", DefaultingWord{m_particleType, kParticleWords, "particle", "kPoint", GetName()});
    if (io.IsText())
        io.Format("\t material %\n", m_material);
}

namespace
{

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
