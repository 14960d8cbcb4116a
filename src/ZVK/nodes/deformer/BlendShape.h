#pragma once

#include <ZVK/nodes/deformer/Deformer.h>

namespace ZVK
{

class ZGeometry;

extern const ZPropertyAccessor ZBlendShapePropertyAccessor;

/// One shape that a blend shape moves towards.
struct ZBlendShapeTarget
{
    /// The least that one takes in a file: a name, an id, a weight and a count of points, or those and "points".
    /// Text of version 3 has a name and "points" with the count.
    static constexpr u32 kLeastBytes = 14;
    static constexpr u32 kLeastTokens = 5;
    static constexpr u32 kLeastTokensBefore4 = 3;

    u32 id = 0;              ///< of the target's geometry, if the scene has it
    ZArray<ZVector3> points; ///< an offset for each point
    std::string name;        ///< finds the geometry when no node has the id
    float weight = 0;
};

/// Blends its base shape towards target shapes, each by a weight.
class ZBlendShape : public ZNode<ZBlendShape, ZDeformer, TypeId::kBlendShape>
{
public:
    using ZNode::ZNode;

    u32 GetNumTargets() const { return m_targets.Size(); }
    const ZArray<ZBlendShapeTarget>& GetTargetRecords() const { return m_targets; }
    ZGeometry* GetTarget(u32 index) const;

    /// An index beyond the targets reads as 0 and sets nothing.
    float GetWeight(u32 index) const { return index < GetNumTargets() ? m_targets[index].weight : 0; }
    void SetWeight(u32 index, float weight);

    ZGeometry* GetBaseShape() const { return GetFirstAffected(); }
    /// Makes a geometry of this model the only one affected.
    bool SetBaseShape(const ZBase* geometry);

    const ZPropertyAccessor* GetPropertyAccessor() const override { return &ZBlendShapePropertyAccessor; }

protected:
    void Fields(ZFieldIO& io) override;

private:
    void ReadVersion3Binary(ZFieldIO& io);

    ZArray<ZBlendShapeTarget> m_targets;
};

} // namespace ZVK
