#pragma once

#include <ZVK/nodes/geometry/Geometry.h>

namespace ZVK
{

extern const ZPropertyAccessor ZParticleShapePropertyAccessor;

/// How long particles live.
enum ZLifespanType : u32
{
    kLifespanLiveForever,
    kLifespanConstant,
    kLifespanRandom,
};

/// How particles are drawn.
enum ZParticleType : u32
{
    kParticlePoint,
    kParticlePointSprites,
    kParticleStreak,
    kParticleSphere,
    kParticleMultiPoint,
    kParticleMultiStreak,
    kParticleSprites,
    kParticleNumeric,
};

/// A particle system. Its points are the positions of the particles.
class ZParticleShape : public ZNode<ZParticleShape, ZGeometry, TypeId::kParticleShape>
{
public:
    using ZNode::ZNode;

    /// No file or copy has this list: after a load, it is the emitters that name the shape.
    u32 GetNumEmitters() const { return m_emitterIds.Size(); }
    void GetEmitters(ZArray<ZBase*>& out) const { out = Resolve(m_emitterIds); }
    /// Leaves out the nodes that the model does not hold, as `SetFields` does.
    void SetEmitters(const ZArray<ZBase*>& nodes) { m_emitterIds.Get() = IdsOfHeld(nodes); }

    /// A copy takes over the source's fields; by the copy policy, it adds clones of them to its own instead.
    u32 GetNumFields() const { return m_fieldIds.Size(); }
    void GetFields(ZArray<ZBase*>& out) const { out = Resolve(m_fieldIds); }
    void SetFields(const ZArray<ZBase*>& nodes) { m_fieldIds.Get() = IdsOfHeld(nodes); }

    /// The binary form does not carry it.
    ZBase* GetMaterial() const { return Resolve(m_material); }

    bool GetDepthSort() const { return m_depthSort; }
    void SetDepthSort(bool sort) { m_depthSort = sort; }
    /// A `ZLifespanType`; text shows any other value as "LIVE_FOREVER".
    u32 GetLifespanType() const { return m_lifespanType; }
    void SetLifespanType(u32 type) { m_lifespanType = type; }
    float GetLifespan() const { return m_lifespan; }
    void SetLifespan(float lifespan) { m_lifespan = lifespan; }
    float GetLifespanRandom() const { return m_lifespanRandom; }
    void SetLifespanRandom(float range) { m_lifespanRandom = range; }
    /// A `ZParticleType`; text shows any other value as "POINT".
    u32 GetParticleType() const { return m_particleType; }
    void SetParticleType(u32 type) { m_particleType = type; }

    bool NodeDeath(u32 id) override;
    void PostLoad() override;
    const ZPropertyAccessor* GetPropertyAccessor() const override { return &ZParticleShapePropertyAccessor; }

protected:
    void Fields(ZFieldIO& io) override;
    void CopyLinks(const ZBase& source) override;

private:
    friend class ZEmitter;

    ZArray<u32> IdsOfHeld(ZArray<ZBase*> nodes) const;

    bool m_depthSort = false;
    u32 m_lifespanType = kLifespanLiveForever;
    float m_lifespan = 1;
    float m_lifespanRandom = 0;
    u32 m_particleType = kParticlePoint;
    ZUncopied<ZArray<u32>> m_emitterIds;
    ZUncopied<ZArray<u32>> m_fieldIds;
    u32 m_material = 0;
};

} // namespace ZVK
