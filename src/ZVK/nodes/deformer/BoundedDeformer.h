#pragma once

#include <ZVK/nodes/deformer/NonLinearDeformer.h>

namespace ZVK
{

/// A nonlinear deformer that acts between two bounds along its handle's y axis. It is no node type of its own.
class ZBoundedDeformer : public ZNonLinearDeformer
{
public:
    using ZNonLinearDeformer::ZNonLinearDeformer;

    float GetLowBound() const { return m_lowBound; }
    void SetLowBound(float bound) { m_lowBound = bound; }
    float GetHighBound() const { return m_highBound; }
    void SetHighBound(float bound) { m_highBound = bound; }

protected:
    void Fields(ZFieldIO& io) override;

private:
    float m_lowBound = -1;
    float m_highBound = 1;
};

} // namespace ZVK
