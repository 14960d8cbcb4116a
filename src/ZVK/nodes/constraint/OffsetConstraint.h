#pragma once

#include <ZVK/nodes/constraint/Constraint.h>

namespace ZVK
{

/// What the constraints share that follow one channel, at an offset. It is no node type of its own.
class ZOffsetConstraint : public ZConstraint
{
public:
    const ZVector3& GetOffset() const { return m_offset; }
    void SetOffset(const ZVector3& offset) { m_offset = offset; }

protected:
    explicit ZOffsetConstraint(ZModel* model) : ZConstraint(model) {}

    void Fields(ZFieldIO& io) override;

private:
    ZVector3 m_offset;
};

} // namespace ZVK
