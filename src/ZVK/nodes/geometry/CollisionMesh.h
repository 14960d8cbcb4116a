/*
 * Keeps the points and indices of a collision mesh as two separate arrays, each replaced as a
 * whole.
 */
#pragma once

#include <ZVK/nodes/geometry/CollisionObject.h>

namespace ZVK
{

extern const ZPropertyAccessor ZCollisionMeshPropertyAccessor;

/// A body of any shape, given by points and indices into them.
class ZCollisionMesh : public ZNode<ZCollisionMesh, ZCollisionObject, TypeId::kCollisionMesh>
{
public:
    using ZNode::ZNode;

    const ZArray<ZVector3>& GetPoints() const { return m_points; }
    // Leaves the indices alone and does not compare them with the new points, so a caller that
    // passes fewer points must replace the indices too.
    void SetPoints(const ZArray<ZVector3>& points) { m_points = points; }
    const ZArray<u32>& GetIndices() const { return m_indices; }
    void SetIndices(const ZArray<u32>& indices) { m_indices = indices; }

    const ZPropertyAccessor* GetPropertyAccessor() const override { return &ZCollisionMeshPropertyAccessor; }

protected:
    void Fields(ZFieldIO& io) override;

private:
    ZArray<u32> m_indices;
    ZArray<ZVector3> m_points;
};

} // namespace ZVK
