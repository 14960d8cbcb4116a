/*
 * Adds to a directed field the speed of the air, its spread and how it inherits motion. These are
 * plain stored values that Fields streams and the property table exposes; no force is computed
 * here.
 */
#pragma once

#include <ZVK/nodes/dynamics/DirectedField.h>

namespace ZVK
{

extern const ZPropertyAccessor ZAirPropertyAccessor;

/// Moving air, which brings particles to its own speed.
class ZAir : public ZNode<ZAir, ZDirectedField, TypeId::kAir>
{
public:
    // The direction is private to the base class, so the default of straight along y is set
    // through its setter. Reading a file later replaces it.
    explicit ZAir(ZModel* model) : ZNode(model) { SetDirection({0, 1, 0}); }

    float GetSpeed() const { return m_speed; }
    void SetSpeed(float speed) { m_speed = speed; }
    float GetInheritVelocity() const { return m_inheritVelocity; }
    void SetInheritVelocity(float share) { m_inheritVelocity = share; }
    bool GetInheritRotation() const { return m_inheritRotation; }
    void SetInheritRotation(bool inherits) { m_inheritRotation = inherits; }
    bool GetComponentOnly() const { return m_componentOnly; }
    void SetComponentOnly(bool only) { m_componentOnly = only; }
    float GetSpread() const { return m_spread; }
    void SetSpread(float spread) { m_spread = spread; }
    bool GetEnableSpread() const { return m_enableSpread; }
    void SetEnableSpread(bool enable) { m_enableSpread = enable; }

    const ZPropertyAccessor* GetPropertyAccessor() const override { return &ZAirPropertyAccessor; }

protected:
    void Fields(ZFieldIO& io) override;

private:
    float m_speed = 1;
    float m_inheritVelocity = 0;
    bool m_inheritRotation = false;
    bool m_componentOnly = false;
    float m_spread = 0;
    // Kept apart from the spread, so that switching the flag off and on again does not lose the
    // value.
    bool m_enableSpread = false;
};

} // namespace ZVK
