#pragma once

#include <ZVK/nodes/deformer/Deformer.h>

namespace ZVK
{

extern const ZPropertyAccessor ZWireDeformerPropertyAccessor;

/// One curve of a wire deformer.
struct ZWire
{
    /// As the binary form has it since version 4.
    static constexpr u32 kLeastBytes = 16;
    static constexpr u32 kLeastTokens = 4;

    u32 baseWireId = 0;
    u32 wireId = 0;
    float dropoffDistance = 1;
    float scale = 1;

    void Fields(ZFieldIO& io);
};

/// Pulls geometry along with curves, by how far each has moved from its base curve.
class ZWireDeformer : public ZNode<ZWireDeformer, ZDeformer, TypeId::kWireDeformer>
{
public:
    using ZNode::ZNode;

    u32 GetNumWires() const { return m_wires.Size(); }
    /// An entry for each wire; null where the node is gone.
    void GetWires(ZArray<ZBase*>& out) const { out = ResolveEach(&ZWire::wireId); }
    void GetBaseWires(ZArray<ZBase*>& out) const { out = ResolveEach(&ZWire::baseWireId); }
    /// Takes nodes of this model, in pairs. Every dropoff distance and scale becomes 1.
    bool SetWires(const ZArray<ZBase*>& wires, const ZArray<ZBase*>& baseWires);

    /// An index beyond the wires reads as 0, and is refused.
    float GetDropoffDistance(u32 index) const { return index < GetNumWires() ? m_wires[index].dropoffDistance : 0; }
    bool SetDropoffDistance(u32 index, float distance) { return Set(index, &ZWire::dropoffDistance, distance); }
    float GetWireScale(u32 index) const { return index < GetNumWires() ? m_wires[index].scale : 0; }
    bool SetWireScale(u32 index, float scale) { return Set(index, &ZWire::scale, scale); }

    float GetCrossingEffect() const { return m_crossingEffect; }
    void SetCrossingEffect(float effect) { m_crossingEffect = effect; }
    float GetLocalIntensity() const { return m_localIntensity; }
    void SetLocalIntensity(float intensity) { m_localIntensity = intensity; }
    float GetRotation() const { return m_rotation; }
    void SetRotation(float rotation) { m_rotation = rotation; }

    void PreDelete(std::set<u32>& ids) override;
    const ZPropertyAccessor* GetPropertyAccessor() const override { return &ZWireDeformerPropertyAccessor; }

protected:
    void Fields(ZFieldIO& io) override;

private:
    ZArray<ZBase*> ResolveEach(u32 ZWire::*id) const;
    bool Set(u32 index, float ZWire::*member, float value);
    void WireFields(ZFieldIO& io);
    void ReadVersion3Binary(ZFieldIO& io);

    ZArray<ZWire> m_wires;
    float m_crossingEffect = 0;
    float m_localIntensity = 0;
    float m_rotation = 0;
};

} // namespace ZVK
