/*
 * Describes particles, their emitters and the force fields. Particles are shapes, whereas emitters
 * and fields descend from "transform" and so have a position of their own in the scene. What the
 * fields have in common sits in the "field" row, and each kind of field adds its own settings to
 * that. Attributes needed by both the emitter and the fields are built once ahead of the table.
 */
#include "types/Families.h"

#include <numbers>

namespace host
{

using namespace attr;

// The "field" row must stay ahead of the rows that name it as base. Those rows should not repeat
// its attributes, which is why "volumeAxisField" lists no volume shape, offset or sweep.
std::vector<NodeTypeDef> DynamicsTypes()
{
    // Points along X by default for the emitter and the air, drag, uniform and volume axis fields.
    // "gravityField" declares its own with the same names, because it has to point down: {0, -1,
    // 0}.
    const AttributeDef direction = Double3("direction", "d", {1, 0, 0});
    // This and the next three describe a volume and are copied into both "pointEmitter" and
    // "field", so a changed default affects emitters and every kind of field.
    const AttributeDef volumeShape = Enum("volumeShape", "vol");
    const AttributeDef volumeOffset = Distance3("volumeOffset", "vof");
    // Angles are in radians, so 2 * pi is a sweep of 360 degrees, the full turn.
    const AttributeDef volumeSweep = Angle("volumeSweep", "vsw", 2 * std::numbers::pi);
    const AttributeDef sectionRadius = Distance("sectionRadius", "tsr", 0.5);

    // "maxDistance" differs between the emitter and the fields: a field starts at -1 and has a
    // separate "useMaxDistance" switch, so the distance cannot be shared like the volume settings.
    // "newtonField" adds a minimum distance of 0.2 to what it gets from "field".
    return {
        Type("particle", "shape", MFn::kParticle, "kParticle",
             {Generic("newParticles", "npt").Array(), Generic("inputForce", "ifc").Array(), Generic("fieldData", "fd"),
              Bool("depthSort", "ds"), Enum("lifespanMode", "lfm"), Double("lifespan", "", 1.0),
              Double("lifespanRandom", "lfr"), Enum("particleRenderType", "prt", 3)}),
        Type("pointEmitter", "transform", MFn::kEmitter, "kEmitter",
             {Generic("output", "ot").Array(), Generic("ownerPosData", "opd"), Enum("emitterType", "emt", 1),
              Double("rate", "rat", 100.0), Distance("maxDistance", "max"), Distance("minDistance", "min"), direction,
              Double("spread", "spr"), Colour("particleColor", "pc", {0.5, 0.5, 0.5}), Double("speed", "spd", 1.0),
              Double("speedRandom", "srnd"), volumeShape, volumeOffset, volumeSweep, sectionRadius}),
        Type("geoConnector", "dependNode", MFn::kGeoConnector, "kGeoConnector",
             {Generic("localGeometry", "lge"), Generic("ownerPositions", "pos")}),

        Type("field", "transform", MFn::kField, "kField",
             {Generic("inputData", "ind").Array(), Generic("outputForce", "of").Array(),
              Double("magnitude", "mag", 1.0), Double("attenuation", "att"), Distance("maxDistance", "max", -1.0),
              Bool("useMaxDistance", "umd"), Bool("applyPerVertex", "apv"), volumeShape, Bool("volumeExclusion", "vex"),
              volumeOffset, volumeSweep, sectionRadius}),
        Type("airField", "field", MFn::kAir, "kAir",
             {direction, Double("speed", "spd", 0.5), Double("inheritVelocity", "iv"), Bool("inheritRotation", "iro"),
              Bool("componentOnly", "co"), Double("spread", "spr", 0.5), Bool("enableSpread", "es")}),
        Type("dragField", "field", MFn::kDrag, "kDrag", {direction, Bool("useDirection", "ud")}),
        Type("gravityField", "field", MFn::kGravity, "kGravity", {Double3("direction", "d", {0, -1, 0})}),
        Type("newtonField", "field", MFn::kNewton, "kNewton", {Distance("minDistance", "min", 0.2)}),
        Type("radialField", "field", MFn::kRadial, "kRadial", {Double("radialType", "typ")}),
        Type("turbulenceField", "field", MFn::kTurbulence, "kTurbulence",
             {Double("frequency", "frq", 1.0), Double3("phase", "pha")}),
        Type("uniformField", "field", MFn::kUniform, "kUniform", {direction}),
        Type("vortexField", "field", MFn::kVortex, "kVortex", {Double3("axis", "ax", {0, 1, 0})}),
        Type("volumeAxisField", "field", MFn::kVolumeAxis, "kVolumeAxis",
             {direction, Double("directionalSpeed"), Bool("invertAttenuation"), Double("alongAxis"),
              Double("aroundAxis"), Double("awayFromAxis", "", 1.0), Double("awayFromCenter", "", 1.0),
              Double3("turbulenceFrequency", "", {1, 1, 1}), Double3("turbulenceOffset"), Double("turbulence"),
              Double("turbulenceSpeed", "", 0.2), Double("detailTurbulence")}),
    };
}

} // namespace host
