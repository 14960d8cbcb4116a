#pragma once

#include <ZVK/nodes/transform/Bone.h>

namespace ZVK
{

class ZGeometry;

extern const ZPropertyAccessor ZFieldPropertyAccessor;

/// The volume that a field acts in. An emitter numbers its volumes differently.
enum ZFieldVolume : u32
{
    kFieldVolumeNone,
    kFieldVolumeCube,
    kFieldVolumeCylinder,
    kFieldVolumeCone,
    kFieldVolumeSphere,
    kFieldVolumeTorus,
};

/// The base of every force that acts on particles. The library simulates none.
class ZField : public ZNode<ZField, ZBone, TypeId::kField>
{
public:
    using ZNode::ZNode;

    float GetMagnitude() const { return m_magnitude; }
    void SetMagnitude(float magnitude) { m_magnitude = magnitude; }
    float GetAttenuation() const { return m_attenuation; }
    void SetAttenuation(float attenuation) { m_attenuation = attenuation; }
    float GetMaxDistance() const { return m_maxDistance; }
    void SetMaxDistance(float distance) { m_maxDistance = distance; }
    bool GetUseMaxDistance() const { return m_useMaxDistance; }
    void SetUseMaxDistance(bool use) { m_useMaxDistance = use; }
    bool GetPerVertex() const { return m_perVertex; }
    void SetPerVertex(bool perVertex) { m_perVertex = perVertex; }

    /// A `ZFieldVolume`; text shows any other value as "NONE".
    u32 GetVolumeType() const { return m_volumeShape; }
    void SetVolumeType(u32 type) { m_volumeShape = type; }
    /// Whether the field acts outside its volume instead of inside.
    bool GetVolumeExclusion() const { return m_volumeExclusion; }
    void SetVolumeExclusion(bool excludes) { m_volumeExclusion = excludes; }
    const ZVector3& GetVolumeOffset() const { return m_volumeOffset; }
    void SetVolumeOffset(const ZVector3& offset) { m_volumeOffset = offset; }
    float GetSectionRadius() const { return m_innerRadius; }
    void SetSectionRadius(float radius) { m_innerRadius = radius; }
    /// In radians. The setter keeps it within a full turn; a file need not.
    float GetSweepAngle() const { return m_volumeSweep; }
    void SetSweepAngle(float angle) { m_volumeSweep = std::clamp(angle, 0.0f, kFullTurn); }

    /// What the field acts on. No file or copy has this list: after a load, it is the particle shapes that name the
    /// field.
    u32 GetNumShapes() const { return m_shapeIds.Size(); }
    ZGeometry* GetShape(u32 index) const;
    /// Appends a geometry of this model, listed already or not.
    bool AddShape(const ZBase* geometry);
    bool RemoveShape(u32 index) { return m_shapeIds.RemoveAt(index); }

    /// False when the field acts on nothing.
    bool NodeDeath(u32 id) override;
    const ZPropertyAccessor* GetPropertyAccessor() const override { return &ZFieldPropertyAccessor; }

protected:
    void Fields(ZFieldIO& io) override;

private:
    float m_magnitude = 1;
    float m_attenuation = 0;
    float m_maxDistance = 10;
    bool m_useMaxDistance = false;
    bool m_perVertex = false;
    u32 m_volumeShape = kFieldVolumeNone;
    bool m_volumeExclusion = false;
    ZVector3 m_volumeOffset;
    float m_innerRadius = 0.5f;
    float m_volumeSweep = kFullTurn;
    ZUncopied<ZArray<u32>> m_shapeIds;
};

} // namespace ZVK
