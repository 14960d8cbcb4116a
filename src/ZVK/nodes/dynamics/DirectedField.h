#pragma once

#include <ZVK/nodes/dynamics/Field.h>

namespace ZVK
{

/// What the fields share that act in a direction. It is no node type of its own.
class ZDirectedField : public ZField
{
public:
    const ZVector3& GetDirection() const { return m_direction; }
    void SetDirection(const ZVector3& direction) { m_direction = direction; }

protected:
    explicit ZDirectedField(ZModel* model) : ZField(model) {}

    void Fields(ZFieldIO& io) override;

private:
    ZVector3 m_direction;
};

} // namespace ZVK
