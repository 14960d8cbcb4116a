#pragma once

#include <ZVK/nodes/geometry/Shape.h>

namespace ZVK
{

class ZDeformer;

extern const ZPropertyAccessor ZGeometryPropertyAccessor;

/// The base of every shape that has points for deformers to move.
class ZGeometry : public ZNode<ZGeometry, ZShape, TypeId::kGeometry>
{
public:
    using ZNode::ZNode;

    const ZArray<ZVector3>& GetPoints() const { return m_points; }
    u32 GetNumPoints() const { return m_points.Size(); }
    void SetPoints(const ZArray<ZVector3>& points) { m_points = points; }

    bool GetIntermediateObject() const { return m_intermediateObject; }
    void SetIntermediateObject(bool intermediate) { m_intermediateObject = intermediate; }

    /// Appends the deformers, in the order in which they act.
    bool GetDeformerQueue(ZArray<ZDeformer*>& out) const;
    /// Refuses a list that holds a deformer of another model.
    bool SetDeformerQueue(const ZArray<ZDeformer*>& deformers);

    void PreDelete(std::set<u32>& ids) override;
    bool NodeDeath(u32 id) override;
    const ZPropertyAccessor* GetPropertyAccessor() const override { return &ZGeometryPropertyAccessor; }

protected:
    void Fields(ZFieldIO& io) override;
    void CopyLinks(const ZBase& source) override;

private:
    void PointFields(ZFieldIO& io);

    ZArray<ZVector3> m_points;
    ZUncopied<ZArray<u32>> m_deformerQueue;
    bool m_intermediateObject = false;
};

} // namespace ZVK
