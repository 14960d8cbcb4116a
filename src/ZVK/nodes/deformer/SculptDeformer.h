#pragma once

#include <ZVK/nodes/deformer/Deformer.h>

namespace ZVK
{

extern const ZPropertyAccessor ZSculptDeformerPropertyAccessor;

/// Pushes points away from a sphere.
class ZSculptDeformer : public ZNode<ZSculptDeformer, ZDeformer, TypeId::kSculptDeformer>
{
public:
    using ZNode::ZNode;

    /// The two modes and the dropoff type are the codes of the application that wrote the file.
    u32 GetMode() const { return m_mode; }
    void SetMode(u32 mode) { m_mode = mode; }
    u32 GetInsideMode() const { return m_insideMode; }
    void SetInsideMode(u32 mode) { m_insideMode = mode; }
    u32 GetDropoffType() const { return m_dropoffType; }
    void SetDropoffType(u32 type) { m_dropoffType = type; }

    float GetMaximumDisplacement() const { return m_maximumDisplacement; }
    void SetMaximumDisplacement(float displacement) { m_maximumDisplacement = displacement; }
    float GetDropoffDistance() const { return m_dropoffDistance; }
    void SetDropoffDistance(float distance) { m_dropoffDistance = distance; }
    const ZVector3& GetStartPosition() const { return m_startPosition; }
    void SetStartPosition(const ZVector3& position) { m_startPosition = position; }

    ZBase* GetSculptObject() const { return Resolve(m_sculptObject); }
    /// Takes a volume sphere of this model, or null for none.
    bool SetSculptObject(const ZBase* sphere);
    ZBase* GetStartObject() const { return Resolve(m_startObject); }
    /// Takes a locator of this model, or null for none.
    bool SetStartObject(const ZBase* locator);

    void PreDelete(std::set<u32>& ids) override;
    const ZPropertyAccessor* GetPropertyAccessor() const override { return &ZSculptDeformerPropertyAccessor; }

protected:
    void Fields(ZFieldIO& io) override;

private:
    u32 m_mode = 0;
    u32 m_insideMode = 0;
    float m_maximumDisplacement = 1;
    u32 m_dropoffType = 0;
    float m_dropoffDistance = 1;
    ZVector3 m_startPosition;
    u32 m_sculptObject = 0;
    u32 m_startObject = 0;
};

} // namespace ZVK
