#pragma once

#include <ZVK/nodes/dynamics/Field.h>

namespace ZVK
{

extern const ZPropertyAccessor ZVortexPropertyAccessor;

/// A force that whirls particles around an axis.
class ZVortex : public ZNode<ZVortex, ZField, TypeId::kVortex>
{
public:
    using ZNode::ZNode;

    const ZVector3& GetAxis() const { return m_axis; }
    /// Always true.
    bool SetAxis(const ZVector3& axis)
    {
        m_axis = axis;
        return true;
    }

    const ZPropertyAccessor* GetPropertyAccessor() const override { return &ZVortexPropertyAccessor; }

protected:
    void Fields(ZFieldIO& io) override;

private:
    ZVector3 m_axis;
};

} // namespace ZVK
