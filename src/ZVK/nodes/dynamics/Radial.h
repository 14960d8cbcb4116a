#pragma once

#include <ZVK/nodes/dynamics/Field.h>

namespace ZVK
{

extern const ZPropertyAccessor ZRadialPropertyAccessor;

/// A force that pushes particles straight away from the field.
class ZRadial : public ZNode<ZRadial, ZField, TypeId::kRadial>
{
public:
    using ZNode::ZNode;

    float GetRadialType() const { return m_radialType; }
    void SetRadialType(float type) { m_radialType = type; }

    const ZPropertyAccessor* GetPropertyAccessor() const override { return &ZRadialPropertyAccessor; }

protected:
    void Fields(ZFieldIO& io) override;

private:
    float m_radialType = 0;
};

} // namespace ZVK
