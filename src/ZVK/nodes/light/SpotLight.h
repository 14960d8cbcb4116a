/*
 * Holds what a spot light adds to ZExtendedLight: a cone with its penumbra and drop-off, four barn
 * doors and three decay regions. The doors and the regions each have a flag that turns them on,
 * and setting a flag or a value changes no other member. A decay region is read and set as a pair
 * of floats, because the Region type that stores it is private.
 */
#pragma once

#include <ZVK/nodes/light/ExtendedLight.h>

namespace ZVK
{

extern const ZPropertyAccessor ZSpotLightPropertyAccessor;

/// A light that shines in a cone. Its angles are in radians.
class ZSpotLight : public ZNode<ZSpotLight, ZExtendedLight, TypeId::kSpotLight>
{
public:
    using ZNode::ZNode;

    float GetConeAngle() const { return m_coneAngle; }
    void SetConeAngle(float angle) { m_coneAngle = angle; }
    float GetPenumbraAngle() const { return m_penumbraAngle; }
    void SetPenumbraAngle(float angle) { m_penumbraAngle = angle; }
    float GetDropOff() const { return m_dropOff; }
    void SetDropOff(float dropOff) { m_dropOff = dropOff; }

    bool GetHasBarnDoors() const { return m_hasBarnDoors; }
    void SetHasBarnDoors(bool on) { m_hasBarnDoors = on; }
    float GetLeftBarnDoorAngle() const { return m_leftBarnDoorAngle; }
    void SetLeftBarnDoorAngle(float angle) { m_leftBarnDoorAngle = angle; }
    float GetRightBarnDoorAngle() const { return m_rightBarnDoorAngle; }
    void SetRightBarnDoorAngle(float angle) { m_rightBarnDoorAngle = angle; }
    float GetTopBarnDoorAngle() const { return m_topBarnDoorAngle; }
    void SetTopBarnDoorAngle(float angle) { m_topBarnDoorAngle = angle; }
    float GetBottomBarnDoorAngle() const { return m_bottomBarnDoorAngle; }
    void SetBottomBarnDoorAngle(float angle) { m_bottomBarnDoorAngle = angle; }

    bool GetUseDecayRegions() const { return m_useDecayRegions; }
    void SetUseDecayRegions(bool on) { m_useDecayRegions = on; }
    void GetFirstDecayRegion(float& start, float& end) const { m_firstDecay.Get(start, end); }
    // The braces build a whole Region, so both bounds are replaced at once. They fill its fields
    // in order of declaration, so from has to stay ahead of to.
    void SetFirstDecayRegion(float start, float end) { m_firstDecay = {start, end}; }
    void GetSecondDecayRegion(float& start, float& end) const { m_secondDecay.Get(start, end); }
    void SetSecondDecayRegion(float start, float end) { m_secondDecay = {start, end}; }
    void GetThirdDecayRegion(float& start, float& end) const { m_thirdDecay.Get(start, end); }
    void SetThirdDecayRegion(float start, float end) { m_thirdDecay = {start, end}; }

    const ZPropertyAccessor* GetPropertyAccessor() const override { return &ZSpotLightPropertyAccessor; }

protected:
    void Fields(ZFieldIO& io) override;

private:
    /// A range of distances from the light.
    struct Region
    {
        float from = 0;
        float to = 0;

        // Gives both bounds out through references, which lets the light's public getters pass
        // their own arguments straight on.
        void Get(float& start, float& end) const
        {
            start = from;
            end = to;
        }
    };

    // Radians, as for all the angles here: 20 * pi / 180 = 0.349066.
    static constexpr float kTwentyDegrees = 0.349066f;
    static constexpr float kFortyDegrees = 0.698132f;

    float m_coneAngle = kFortyDegrees;
    float m_penumbraAngle = 0;
    float m_dropOff = 0;
    bool m_hasBarnDoors = false;
    float m_leftBarnDoorAngle = kTwentyDegrees;
    float m_rightBarnDoorAngle = kTwentyDegrees;
    float m_topBarnDoorAngle = kTwentyDegrees;
    float m_bottomBarnDoorAngle = kTwentyDegrees;
    bool m_useDecayRegions = false;
    // The starting regions leave gaps: a distance of 2.5 lies between the first and the second,
    // and 7 between the second and the third.
    Region m_firstDecay{1, 2};
    Region m_secondDecay{3, 6};
    Region m_thirdDecay{8, 10};
};

} // namespace ZVK
