#pragma once

#include <ZVK/nodes/constraint/Constraint.h>

namespace ZVK
{

/// What the constraints share that point an axis of the constrained node. It is no node type of its own.
class ZAxisConstraint : public ZConstraint
{
public:
    const ZVector3& GetAimVector() const { return m_aimVector; }
    void SetAimVector(const ZVector3& axis) { m_aimVector = axis; }
    const ZVector3& GetUpVector() const { return m_upVector; }
    void SetUpVector(const ZVector3& axis) { m_upVector = axis; }

protected:
    explicit ZAxisConstraint(ZModel* model) : ZConstraint(model) {}

    void Fields(ZFieldIO& io) override;

private:
    ZVector3 m_aimVector{1, 0, 0};
    ZVector3 m_upVector{0, 1, 0};
};

} // namespace ZVK
