/*
 * Holds the lens of a camera as five independent numbers, which files and the property table reach
 * by way of this class.
 */
#pragma once

#include <ZVK/nodes/geometry/Shape.h>

namespace ZVK
{

extern const ZPropertyAccessor ZCameraPropertyAccessor;

/// A perspective camera.
class ZCamera : public ZNode<ZCamera, ZShape, TypeId::kCamera>
{
public:
    using ZNode::ZNode;

    float GetAspect() const { return m_aspect; }
    // Stores the ratio alone. The two angles do not follow, so a caller that wants them to agree
    // sets all three.
    void SetAspect(float aspect) { m_aspect = aspect; }
    /// The distances of the clipping planes.
    float GetNear() const { return m_near; }
    void SetNear(float distance) { m_near = distance; }
    float GetFar() const { return m_far; }
    void SetFar(float distance) { m_far = distance; }
    /// The fields of view, in radians.
    float GetHorizAspect() const { return m_horizAspect; }
    void SetHorizAspect(float angle) { m_horizAspect = angle; }
    float GetVertAspect() const { return m_vertAspect; }
    void SetVertAspect(float angle) { m_vertAspect = angle; }

    const ZPropertyAccessor* GetPropertyAccessor() const override { return &ZCameraPropertyAccessor; }

protected:
    void Fields(ZFieldIO& io) override;

private:
    float m_aspect = 1.5f;
    float m_near = 0.1f;
    float m_far = 1000;
    // The defaults agree with the aspect of 1.5: tan(0.950022 / 2) is about 0.5143, tan(0.660595 /
    // 2) about 0.3429, and their quotient is 1.5.
    float m_horizAspect = 0.950022f;
    float m_vertAspect = 0.660595f;
};

} // namespace ZVK
