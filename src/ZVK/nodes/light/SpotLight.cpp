/*
 * Carries the cone, barn-door and decay-region settings of a spot light to and from files, and
 * lists them as properties 14 to 28. A decay region is one line of two numbers in a text file but
 * two properties, its start and its end. The DecayRegion template bridges the two: it makes a
 * getter and a setter for each bound, which reach the light through its pair methods.
 */
#include <ZVK/nodes/light/SpotLight.h>

#include <ZVK/io/FieldIO.h>
#include <ZVK/model/Property.h>

namespace ZVK
{

void ZSpotLight::Fields(ZFieldIO& io)
{
    ZExtendedLight::Fields(io);
    io.Format("\tcone_angle\t%\n", m_coneAngle);
    io.Format("\tpenumbra_angle\t%\n", m_penumbraAngle);
    io.Format("\tdrop_off\t%\n", m_dropOff);
    // The four angles follow whether the flag is on or off, so saving a light with its doors
    // turned off loses no angle.
    io.Format("\tbarn_doors\t%\n", m_hasBarnDoors);
    io.Format("\t\tleft_barn_door_angle\t%\n", m_leftBarnDoorAngle);
    io.Format("\t\tright_barn_door_angle\t%\n", m_rightBarnDoorAngle);
    io.Format("\t\ttop_barn_door_angle\t%\n", m_topBarnDoorAngle);
    io.Format("\t\tbottom_barn_door_angle\t%\n", m_bottomBarnDoorAngle);
    // As with the barn doors, the regions are carried even when the flag is off.
    io.Format("\tuse_decay_regions\t%\n", m_useDecayRegions);
    io.Format("\t\tdecay_1\t% %\n", m_firstDecay.from, m_firstDecay.to);
    io.Format("\t\tdecay_2\t% %\n", m_secondDecay.from, m_secondDecay.to);
    io.Format("\t\tdecay_3\t% %\n", m_thirdDecay.from, m_thirdDecay.to);
}

namespace
{

// The first two values index the array in Get and the last is its size, so kStart has to stay 0
// and kNumBounds has to stay last.
enum Bound
{
    kStart,
    kEnd,
    kNumBounds,
};

/// One bound of a decay region, which the light itself reads and sets only as a pair.
template <auto Getter, auto Setter>
struct DecayRegion
{
    // The bound is a template argument, so each bound gets a function of its own that Property can
    // take as a plain getter.
    template <Bound Which>
    static float Get(const ZSpotLight& light)
    {
        float bounds[kNumBounds] = {};
        (light.*Getter)(bounds[kStart], bounds[kEnd]);
        return bounds[Which];
    }

    // Sets one bound and writes the other back unchanged. With the first region at 1 to 2, setting
    // kEnd to 5 reads the start, 1, and calls SetFirstDecayRegion(1, 5).
    template <Bound Which>
    static void Set(ZSpotLight& light, float distance)
    {
        (light.*Setter)(Which == kStart ? distance : Get<kStart>(light), Which == kEnd ? distance : Get<kEnd>(light));
    }
};

using First = DecayRegion<&ZSpotLight::GetFirstDecayRegion, &ZSpotLight::SetFirstDecayRegion>;
using Second = DecayRegion<&ZSpotLight::GetSecondDecayRegion, &ZSpotLight::SetSecondDecayRegion>;
using Third = DecayRegion<&ZSpotLight::GetThirdDecayRegion, &ZSpotLight::SetThirdDecayRegion>;

} // namespace

// clang-format off
const ZPropertyAccessor ZSpotLightPropertyAccessor{ZSpotLight::kType, ZExtendedLightPropertyAccessor, {
    Property<&ZSpotLight::GetConeAngle, &ZSpotLight::SetConeAngle>(14, "cone_angle", kAnimatable),
    Property<&ZSpotLight::GetPenumbraAngle, &ZSpotLight::SetPenumbraAngle>(15, "penumbra_angle", kAnimatable),
    Property<&ZSpotLight::GetDropOff, &ZSpotLight::SetDropOff>(16, "drop_off", kAnimatable),
    Property<&ZSpotLight::GetLeftBarnDoorAngle, &ZSpotLight::SetLeftBarnDoorAngle>(
        17, "left_barn_door_angle", kAnimatable),
    Property<&ZSpotLight::GetRightBarnDoorAngle, &ZSpotLight::SetRightBarnDoorAngle>(
        18, "right_barn_door_angle", kAnimatable),
    Property<&ZSpotLight::GetTopBarnDoorAngle, &ZSpotLight::SetTopBarnDoorAngle>(
        19, "top_barn_door_angle", kAnimatable),
    Property<&ZSpotLight::GetBottomBarnDoorAngle, &ZSpotLight::SetBottomBarnDoorAngle>(
        20, "bottom_barn_door_angle", kAnimatable),
    Property<&ZSpotLight::GetHasBarnDoors, &ZSpotLight::SetHasBarnDoors>(21, "has_barn_doors"),
    Property<&ZSpotLight::GetUseDecayRegions, &ZSpotLight::SetUseDecayRegions>(22, "use_decay_regions"),
    Property<&First::Get<kStart>, &First::Set<kStart>>(23, "first_decay_region_start"),
    Property<&First::Get<kEnd>, &First::Set<kEnd>>(24, "first_decay_region_end"),
    Property<&Second::Get<kStart>, &Second::Set<kStart>>(25, "second_decay_region_start"),
    Property<&Second::Get<kEnd>, &Second::Set<kEnd>>(26, "second_decay_region_end"),
    Property<&Third::Get<kStart>, &Third::Set<kStart>>(27, "third_decay_region_start"),
    Property<&Third::Get<kEnd>, &Third::Set<kEnd>>(28, "third_decay_region_end"),
}};
// clang-format on

} // namespace ZVK
