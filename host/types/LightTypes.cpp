/*
 * Describes the lights and the simple render and implicit volumes. The lights form a chain in
 * which each level adds settings for those below it, from colour and intensity through decay to
 * depth map shadows. The volumes come in pairs that share one attribute list, built ahead of the
 * table.
 */
#include "types/Families.h"

#include <numbers>

namespace host
{

using namespace attr;

// A light belongs under the lowest base whose settings it needs. "volumeLight" sits under
// "pointLight" and so gets decay and depth map shadows too, while "ambientLight" hangs directly
// from "light" and has neither.
std::vector<NodeTypeDef> LightTypes()
{
    // Converts degrees to radians, the unit that Angle defaults are given in: 40 * kDegree is
    // about 0.698.
    constexpr double kDegree = std::numbers::pi / 180.0;
    // This list and the next two each go to a render type and its implicit twin, so the pair keeps
    // the same defaults.
    const std::vector sphere = {Distance("radius", "rd", 1.0)};
    const std::vector box = {Distance("sizeX", "szx", 1.0), Distance("sizeY", "szy", 1.0),
                             Distance("sizeZ", "szz", 1.0)};
    // "spotLight" also has a "coneAngle", but with its own default of 40 degrees, so a change here
    // leaves it alone.
    const std::vector cone = {Angle("coneAngle", "ca", 45 * kDegree), Distance("coneCap", "cap", 1.0)};

    // "castSoftShadows" appears on both "ambientLight" and "nonExtendedLight" because neither
    // descends from the other. The spot light's decay regions default to 1 to 2, 3 to 6 and 8 to
    // 10, in rising order with gaps between them. The kind of a type cannot be worked out from its
    // name: "implicitBox" uses kBox where its neighbours use kImplicitSphere and kImplicitCone.
    return {
        Type("light", "shape", MFn::kLight, "kLight",
             {Colour("color", "cl", {1, 1, 1}), Float("intensity", "in", 1.0), Colour("shadowColor", "sc"),
              Bool("emitDiffuse", "edi", true), Bool("emitSpecular", "esp", true)}),
        Type("ambientLight", "light", MFn::kAmbientLight, "kAmbientLight",
             {Float("ambientShade", "as", 0.45), Bool("castSoftShadows", "cw"), Float("shadowRadius", "sr")}),
        Type("nonAmbientLight", "light", MFn::kNonAmbientLight, "kNonAmbientLight", {Enum("decayRate", "de")}),
        Type("nonExtendedLight", "nonAmbientLight", MFn::kNonExtendedLight, "kNonExtendedLight",
             {Bool("useDepthMapShadows", "dms"), Bool("castSoftShadows", "cw"), Float("lightRadius", "lr"),
              Short("dmapFilterSize", "fs", 1), Short("dmapResolution", "dr", 512), Float("dmapBias", "db", 0.001)}),
        Type("areaLight", "nonExtendedLight", MFn::kAreaLight, "kAreaLight"),
        Type("directionalLight", "nonExtendedLight", MFn::kDirectionalLight, "kDirectionalLight",
             {Float("lightAngle", "lang")}),
        Type("pointLight", "nonExtendedLight", MFn::kPointLight, "kPointLight"),
        Type("spotLight", "nonExtendedLight", MFn::kSpotLight, "kSpotLight",
             {Angle("coneAngle", "ca", 40 * kDegree), Angle("penumbraAngle", "pa"), Double("dropOff", "dro"),
              Angle("leftBarnDoor", "lbd", 20 * kDegree), Angle("rightBarnDoor", "rbd", 20 * kDegree),
              Angle("topBarnDoor", "tbd", 20 * kDegree), Angle("bottomBarnDoor", "bbd", 20 * kDegree),
              Bool("barnDoors", "bd"), Bool("useDecayRegions", "udr"), Distance("startDistance1", "sd1", 1.0),
              Distance("endDistance1", "ed1", 2.0), Distance("startDistance2", "sd2", 3.0),
              Distance("endDistance2", "ed2", 6.0), Distance("startDistance3", "sd3", 8.0),
              Distance("endDistance3", "ed3", 10.0)}),
        Type("volumeLight", "pointLight", MFn::kVolumeLight, "kVolumeLight",
             {Angle("arc", "", 360 * kDegree), Float("coneEndRadius", "cer"), ColourRamp("colorRange"),
              FloatRamp("penumbra")}),

        Type("renderSphere", "shape", MFn::kRenderSphere, "kRenderSphere", sphere),
        Type("implicitSphere", "shape", MFn::kImplicitSphere, "kImplicitSphere", sphere),
        Type("renderBox", "shape", MFn::kRenderBox, "kRenderBox", box),
        Type("implicitBox", "shape", MFn::kBox, "kBox", box),
        Type("renderCone", "shape", MFn::kRenderCone, "kRenderCone", cone),
        Type("implicitCone", "shape", MFn::kImplicitCone, "kImplicitCone", cone),
    };
}

} // namespace host
