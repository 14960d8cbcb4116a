/*
 * Answers read-only queries on Maya's lights from the attached light node. Most getters pass an
 * attribute name to QueryAttribute, colours go through QueryColour, and the ramps are handed out
 * as MRampAttribute objects over a plug. The getters follow Maya's class hierarchy, so a setting
 * shared by several light types is defined once on their common base. Where a method and its
 * attribute have different names, the string is the one that counts.
 */
#include "api/Colours.h"

#include <maya/MFnAmbientLight.h>
#include <maya/MFnDirectionalLight.h>
#include <maya/MFnSpotLight.h>
#include <maya/MFnVolumeLight.h>

using namespace host;

MColor MFnLight::color(MStatus* status) const
{
    return QueryColour("MFnLight::color", *this, status, "color");
}

float MFnLight::intensity(MStatus* status) const
{
    return QueryAttribute<float>("MFnLight::intensity", *this, status, "intensity");
}

MColor MFnLight::shadowColor(MStatus* status) const
{
    return QueryColour("MFnLight::shadowColor", *this, status, "shadowColor");
}

bool MFnLight::lightDiffuse(MStatus* status) const
{
    // The attribute says "emit" where the method says "light"; lightSpecular() below follows the
    // same pattern.
    return QueryAttribute<bool>("MFnLight::lightDiffuse", *this, status, "emitDiffuse");
}

bool MFnLight::lightSpecular(MStatus* status) const
{
    return QueryAttribute<bool>("MFnLight::lightSpecular", *this, status, "emitSpecular");
}

bool MFnLight::lightAmbient(MStatus* status) const
{
    // No attribute is read: the answer follows from the kind of node, so it is true for ambient
    // lights alone.
    return Query("MFnLight::lightAmbient", *this, status, [](Node& light) { return light.Is(MFn::kAmbientLight); });
}

float MFnAmbientLight::ambientShade(MStatus* status) const
{
    return QueryAttribute<float>("MFnAmbientLight::ambientShade", *this, status, "ambientShade");
}

// MFnNonAmbientLight is not a base of this class, so the soft shadow getters exist here and again
// on MFnNonExtendedLight.
bool MFnAmbientLight::castSoftShadows(MStatus* status) const
{
    return QueryAttribute<bool>("MFnAmbientLight::castSoftShadows", *this, status, "castSoftShadows");
}

float MFnAmbientLight::shadowRadius(MStatus* status) const
{
    return QueryAttribute<float>("MFnAmbientLight::shadowRadius", *this, status, "shadowRadius");
}

short MFnNonAmbientLight::decayRate(MStatus* status) const
{
    // Returned as the bare number of the decay setting; turning it into a meaning is left to the
    // caller.
    return QueryAttribute<short>("MFnNonAmbientLight::decayRate", *this, status, "decayRate");
}

bool MFnNonExtendedLight::useDepthMapShadows(MStatus* status) const
{
    // The depth map getters below don't check this flag and return their settings even when it is
    // off.
    return QueryAttribute<bool>("MFnNonExtendedLight::useDepthMapShadows", *this, status, "useDepthMapShadows");
}

bool MFnNonExtendedLight::castSoftShadows(MStatus* status) const
{
    return QueryAttribute<bool>("MFnNonExtendedLight::castSoftShadows", *this, status, "castSoftShadows");
}

float MFnNonExtendedLight::shadowRadius(MStatus* status) const
{
    // The radius is in lightRadius on these lights, whereas an ambient light keeps it in
    // shadowRadius, so the two getters can't share a name.
    return QueryAttribute<float>("MFnNonExtendedLight::shadowRadius", *this, status, "lightRadius");
}

short MFnNonExtendedLight::depthMapFilterSize(MStatus* status) const
{
    // The depth map attributes shorten "depthMap" to "dmap", here and in the two getters that
    // follow.
    return QueryAttribute<short>("MFnNonExtendedLight::depthMapFilterSize", *this, status, "dmapFilterSize");
}

short MFnNonExtendedLight::depthMapResolution(MStatus* status) const
{
    return QueryAttribute<short>("MFnNonExtendedLight::depthMapResolution", *this, status, "dmapResolution");
}

float MFnNonExtendedLight::depthMapBias(MStatus* status) const
{
    return QueryAttribute<float>("MFnNonExtendedLight::depthMapBias", *this, status, "dmapBias");
}

float MFnDirectionalLight::shadowAngle(MStatus* status) const
{
    // Another attribute named after the light and not after the shadow, like lightRadius above.
    return QueryAttribute<float>("MFnDirectionalLight::shadowAngle", *this, status, "lightAngle");
}

double MFnSpotLight::coneAngle(MStatus* status) const
{
    return QueryAttribute<double>("MFnSpotLight::coneAngle", *this, status, "coneAngle");
}

double MFnSpotLight::penumbraAngle(MStatus* status) const
{
    return QueryAttribute<double>("MFnSpotLight::penumbraAngle", *this, status, "penumbraAngle");
}

double MFnSpotLight::dropOff(MStatus* status) const
{
    return QueryAttribute<double>("MFnSpotLight::dropOff", *this, status, "dropOff");
}

bool MFnSpotLight::barnDoors(MStatus* status) const
{
    // barnDoorAngle() doesn't depend on this switch; it returns the stored angle while the doors
    // are off.
    return QueryAttribute<bool>("MFnSpotLight::barnDoors", *this, status, "barnDoors");
}

bool MFnSpotLight::useDecayRegions(MStatus* status) const
{
    return QueryAttribute<bool>("MFnSpotLight::useDecayRegions", *this, status, "useDecayRegions");
}

double MFnSpotLight::barnDoorAngle(MBarnDoor door, MStatus* status) const
{
    // Indexed by the enumerator's value, so the order of the names has to match MBarnDoor: left,
    // right, top, bottom. The door must be one of these four.
    constexpr const char* kDoors[] = {"leftBarnDoor", "rightBarnDoor", "topBarnDoor", "bottomBarnDoor"};
    return QueryAttribute<double>("MFnSpotLight::barnDoorAngle", *this, status, kDoors[door]);
}

double MFnSpotLight::startDistance(MDecayRegion region, MStatus* status) const
{
    // Regions count from 0 but the attributes from 1, so the first region reads startDistance1 and
    // the third startDistance3.
    return QueryAttribute<double>("MFnSpotLight::startDistance", *this, status,
                                  "startDistance" + std::to_string(region + 1));
}

double MFnSpotLight::endDistance(MDecayRegion region, MStatus* status) const
{
    // Uses the same shift as startDistance(), so one region value gives both ends of the same
    // region.
    return QueryAttribute<double>("MFnSpotLight::endDistance", *this, status,
                                  "endDistance" + std::to_string(region + 1));
}

float MFnVolumeLight::arc(MStatus* status) const
{
    return QueryAttribute<float>("MFnVolumeLight::arc", *this, status, "arc");
}

float MFnVolumeLight::coneEndRadius(MStatus* status) const
{
    return QueryAttribute<float>("MFnVolumeLight::coneEndRadius", *this, status, "coneEndRadius");
}

MRampAttribute MFnVolumeLight::colorRamp(MStatus* status)
{
    // The ramp is built on the plug itself, so the caller reads its entries through
    // MRampAttribute. The attribute is called colorRange, unlike the method.
    return Query("MFnVolumeLight::colorRamp", *this, status,
                 [](Node& light) { return MRampAttribute(light["colorRange"]); });
}

MRampAttribute MFnVolumeLight::penumbraRamp(MStatus* status)
{
    return Query("MFnVolumeLight::penumbraRamp", *this, status,
                 [](Node& light) { return MRampAttribute(light["penumbra"]); });
}
