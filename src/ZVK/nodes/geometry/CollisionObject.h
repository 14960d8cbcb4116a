#pragma once

#include <ZVK/nodes/geometry/Shape.h>

namespace ZVK
{

extern const ZPropertyAccessor ZCollisionObjectPropertyAccessor;

/// The base of the simple bodies of a physics engine. Only the binary form carries its two values.
class ZCollisionObject : public ZNode<ZCollisionObject, ZShape, TypeId::kCollisionObject>
{
public:
    using ZNode::ZNode;

    float GetMass() const { return m_mass; }
    void SetMass(float mass) { m_mass = mass; }
    float GetGravityScale() const { return m_gravityScale; }
    void SetGravityScale(float scale) { m_gravityScale = scale; }

    const ZPropertyAccessor* GetPropertyAccessor() const override { return &ZCollisionObjectPropertyAccessor; }

protected:
    void Fields(ZFieldIO& io) override;

private:
    float m_mass = 1;
    float m_gravityScale = 1;
};

} // namespace ZVK
