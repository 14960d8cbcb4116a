#pragma once

#include <ZVK/nodes/transform/Bone.h>

namespace ZVK
{

class ZGeometry;
class ZParticleShape;

extern const ZPropertyAccessor ZEmitterPropertyAccessor;

/// Where an emitter starts its particles.
enum ZEmitterType : u32
{
    kEmitterOmni,
    kEmitterDirectional,
    kEmitterGeometry,
    kEmitterVolume,
};

/// The volume that an emitter fills. A field numbers its volumes differently.
enum ZEmitterVolume : u32
{
    kEmitterVolumeCube,
    kEmitterVolumeSphere,
    kEmitterVolumeCylinder,
    kEmitterVolumeCone,
    kEmitterVolumeTorus,
    kEmitterVolumeDisc,
    kEmitterVolumeGrid,
};

/// A source of particles, and the ranges that new ones take their values from. The library emits none.
class ZEmitter : public ZNode<ZEmitter, ZBone, TypeId::kEmitter>
{
public:
    using ZNode::ZNode;

    /// The particles that it feeds.
    ZParticleShape* GetShape() const;

    /// The geometry that it emits from, and the transform of that geometry.
    ZGeometry* GetEmitterObject() const;
    ZBone* GetEmitterTransform() const { return Resolve<ZBone>(m_emitterTransform); }
    /// Null for either clears both. A transform without an id stands for that of the geometry's first instance.
    bool SetEmitterObject(const ZGeometry* geometry, const ZBone* transform);

    /// In particles per second.
    float GetRate() const { return m_rate; }
    void SetRate(float rate) { m_rate = rate; }
    float GetMaxDistance() const { return m_maxDistance; }
    void SetMaxDistance(float distance) { m_maxDistance = distance; }
    float GetMinDistance() const { return m_minDistance; }
    void SetMinDistance(float distance) { m_minDistance = distance; }
    const ZVector3& GetDirection() const { return m_direction; }
    void SetDirection(const ZVector3& direction) { m_direction = direction; }
    float GetSpread() const { return m_spread; }
    void SetSpread(float spread) { m_spread = spread; }

    /// A `ZEmitterType`; text shows any other value as "OMNI".
    u32 GetEmitterType() const { return m_emitterType; }
    void SetEmitterType(u32 type) { m_emitterType = type; }
    /// A `ZEmitterVolume`; text shows any other value as "CUBE".
    u32 GetVolumeShape() const { return m_volumeShape; }
    void SetVolumeShape(u32 shape) { m_volumeShape = shape; }
    const ZVector3& GetVolumeOffset() const { return m_volumeOffset; }
    void SetVolumeOffset(const ZVector3& offset) { m_volumeOffset = offset; }
    /// In radians.
    float GetVolumeSweep() const { return m_volumeSweep; }
    void SetVolumeSweep(float angle) { m_volumeSweep = angle; }
    float GetInnerRadius() const { return m_innerRadius; }
    void SetInnerRadius(float radius) { m_innerRadius = radius; }

    /// The text form does not carry its alpha.
    const ZColour& GetParticleColour() const { return m_particleColour; }
    void SetParticleColour(const ZColour& colour) { m_particleColour = colour; }
    float GetSpeed() const { return m_speed; }
    void SetSpeed(float speed) { m_speed = speed; }
    float GetSpeedRandom() const { return m_speedRandom; }
    void SetSpeedRandom(float range) { m_speedRandom = range; }
    float GetSize() const { return m_size; }
    void SetSize(float size) { m_size = size; }
    float GetSizeRandom() const { return m_sizeRandom; }
    void SetSizeRandom(float range) { m_sizeRandom = range; }
    float GetMass() const { return m_mass; }
    void SetMass(float mass) { m_mass = mass; }
    float GetMassRandom() const { return m_massRandom; }
    void SetMassRandom(float range) { m_massRandom = range; }
    float GetAlpha() const { return m_alpha; }
    void SetAlpha(float alpha) { m_alpha = alpha; }
    float GetAlphaRandom() const { return m_alphaRandom; }
    void SetAlphaRandom(float range) { m_alphaRandom = range; }
    float GetHueOffset() const { return m_hueOffset; }
    void SetHueOffset(float offset) { m_hueOffset = offset; }
    float GetSaturationOffset() const { return m_saturationOffset; }
    void SetSaturationOffset(float offset) { m_saturationOffset = offset; }
    float GetLuminanceOffset() const { return m_luminanceOffset; }
    void SetLuminanceOffset(float offset) { m_luminanceOffset = offset; }

    /// False for its particle shape.
    bool NodeDeath(u32 id) override { return id != m_shape && ZBone::NodeDeath(id); }
    void PostLoad() override;
    const ZPropertyAccessor* GetPropertyAccessor() const override { return &ZEmitterPropertyAccessor; }

protected:
    void Fields(ZFieldIO& io) override;
    void CopyLinks(const ZBase& source) override;

private:
    void TextFields(ZFieldIO& io);
    void BinaryFields(ZFieldIO& io);

    u32 m_shape = 0;
    u32 m_emitterObject = 0;
    u32 m_emitterTransform = 0;
    float m_rate = 100;
    float m_maxDistance = 0;
    float m_minDistance = 0;
    ZVector3 m_direction{0, 1, 0};
    float m_spread = 0;
    u32 m_emitterType = kEmitterOmni;
    u32 m_volumeShape = kEmitterVolumeCube;
    ZVector3 m_volumeOffset;
    float m_volumeSweep = kFullTurn;
    float m_innerRadius = 0.5f;
    ZColour m_particleColour{0.3f, 0.3f, 0.6f, 1};
    float m_speed = 1;
    float m_speedRandom = 0;
    float m_size = 1;
    float m_sizeRandom = 0;
    float m_mass = 1;
    float m_massRandom = 0;
    float m_alpha = 1;
    float m_alphaRandom = 0;
    float m_hueOffset = 0;
    float m_saturationOffset = 0;
    float m_luminanceOffset = 0;
    float m_reserved = 1; ///< has no meaning, but a place in the binary form
};

} // namespace ZVK
