/*
 * Adds a single number, the curvature, to the handle and the two bounds that the base classes
 * keep. It is stored as given, and a new bend starts with 0.
 */
#pragma once

#include <ZVK/nodes/deformer/BoundedDeformer.h>

namespace ZVK
{

extern const ZPropertyAccessor ZNonLinearBendPropertyAccessor;

/// Bends geometry along an arc.
class ZNonLinearBend : public ZNode<ZNonLinearBend, ZBoundedDeformer, TypeId::kNonLinearBend>
{
public:
    using ZNode::ZNode;

    float GetCurvature() const { return m_curvature; }
    void SetCurvature(float curvature) { m_curvature = curvature; }

    const ZPropertyAccessor* GetPropertyAccessor() const override { return &ZNonLinearBendPropertyAccessor; }

protected:
    void Fields(ZFieldIO& io) override;

private:
    float m_curvature = 0;
};

} // namespace ZVK
