/*
 * Adds to a directed field a flag for whether its direction is used.
 */
#pragma once

#include <ZVK/nodes/dynamics/DirectedField.h>

namespace ZVK
{

extern const ZPropertyAccessor ZDragPropertyAccessor;

/// A force that brakes particles.
class ZDrag : public ZNode<ZDrag, ZDirectedField, TypeId::kDrag>
{
public:
    // The direction is set to y even though the flag starts as false, so it has a value once the
    // flag is turned on.
    explicit ZDrag(ZModel* model) : ZNode(model) { SetDirection({0, 1, 0}); }

    bool GetUseDirection() const { return m_useDirection; }
    void SetUseDirection(bool use) { m_useDirection = use; }

    const ZPropertyAccessor* GetPropertyAccessor() const override { return &ZDragPropertyAccessor; }

protected:
    void Fields(ZFieldIO& io) override;

private:
    bool m_useDirection = false;
};

} // namespace ZVK
