/*
 * Builds the definitions of the shading node types: materials, textures and the nodes that place
 * textures. Each row ties a type name to its parent's name, an MFn constant, that constant's name
 * as text and the attributes that the type adds. Two long attribute lists have helpers of their
 * own, and attributes that several rows share are built once as local constants and copied into
 * each row. A parent that is itself in the list stands ahead of its children, as lambert does
 * before reflect and reflect before blinn.
 */
#include "types/Families.h"

namespace host
{

using namespace attr;

namespace
{

// The attributes of the "file" row alone. Its outColor and outAlpha are built here a second time,
// since the shared constants are local to ShadingTypes(); a change to those must be repeated here.
std::vector<AttributeDef> FileAttributes()
{
    // An entry with a third argument states its own number, such as 0.707 for filterWidth. The
    // others leave it to the helper called.
    return {
        Colour("outColor", "oc"),
        Float("outAlpha", "oa"),
        Tuple("uvCoord", "uv", {Float("uCoord", "u"), Float("vCoord", "v")}),
        String("fileTextureName", "ftn"),
        Bool("disableFileLoad", "dfl"),
        Bool("useFrameExtension", "ufe"),
        Int("frameExtension", "fe", 1),
        Int("frameOffset", "io"),
        Bool("useHardwareTextureCycling", "uhc"),
        Int("startCycleExtension", "sce", 1),
        Int("endCycleExtension", "ece", 1),
        Int("byCycleIncrement", "bci", 1),
        Enum("filterType", "ft", 3),
        Float("filterWidth", "fw", 0.707),
        Bool("preFilter", "pf"),
        Float("preFilterRadius", "pfr", 2.0),
    };
}

// The attributes of the "place2dTexture" row. Tuples carry their parts as nested definitions, so
// outUV brings outU and outV with it.
std::vector<AttributeDef> PlacementAttributes()
{
    // Repeats are factors and state 1.0, which leaves a coordinate as it is; offsets are added and
    // state no number.
    return {
        Tuple("outUV", "o", {Float("outU", "ou"), Float("outV", "ov")}),
        Tuple("translateFrame", "tf", {Float("translateFrameU", "tfu"), Float("translateFrameV", "tfv")}),
        Angle("rotateFrame", "rf"),
        Bool("mirrorU", "mu"),
        Bool("mirrorV", "mv"),
        Bool("stagger", "s"),
        Bool("wrapU", "wu", true),
        Bool("wrapV", "wv", true),
        Tuple("repeatUV", "re", {Float("repeatU", "reu", 1.0), Float("repeatV", "rev", 1.0)}),
        Tuple("offset", "of", {Float("offsetU", "ofu"), Float("offsetV", "ofv")}),
        Angle("rotateUV", "r"),
        Tuple("noiseUV", "n", {Float("noiseU", "nu"), Float("noiseV", "nv")}),
    };
}

} // namespace

// Makes a new vector at each call and keeps nothing between calls, so the caller owns the result.
std::vector<NodeTypeDef> ShadingTypes()
{
    // Shared by lambert's color, by specularColor in reflect and useBackground, and by phongE's
    // whiteness.
    const MVector grey(0.5, 0.5, 0.5);
    // Changing this constant changes each row that names it, but not the "file" row, which has its
    // own.
    const AttributeDef outColour = Colour("outColor", "oc");
    const AttributeDef outTransparency = Colour("outTransparency", "ot");
    const AttributeDef outAlpha = Float("outAlpha", "oa");
    // Named by lambert and layeredShader. Rows below lambert, such as reflect, do not list it
    // again.
    const AttributeDef hardwareShader = Colour("hardwareShader", "hws");
    // Shared by the two environment textures, envCube and envSphere.
    const AttributeDef placement = Matrix("placementMatrix", "pm");

    // The text in the fourth argument repeats the MFn enumerator, so the two change together; it
    // cannot be derived from the type name, as phongE goes with kPhongExplorer. Short names hold
    // per type, not per long name: roughness is "rn" in phongE but "roug" in anisotropic, and
    // transparency is "it" in lambert but "t" within layeredShader's inputs.
    return {
        Type("lambert", "dependNode", MFn::kLambert, "kLambert",
             {outColour, outTransparency, hardwareShader, Colour("color", "c", grey), Colour("ambientColor", "ambc"),
              Colour("incandescence", "ic"), Colour("transparency", "it"), Float3("normalCamera", "n", {1, 1, 1})}),
        Type("reflect", "lambert", MFn::kReflect, "kReflect",
             {Colour("specularColor", "sc", grey), Colour("reflectedColor", "rc")}),
        Type("blinn", "reflect", MFn::kBlinn, "kBlinn",
             {Float("eccentricity", "ec", 0.3), Float("specularRollOff", "sro", 0.7)}),
        Type("phong", "reflect", MFn::kPhong, "kPhong", {Float("cosinePower", "cp", 20.0)}),
        Type("phongE", "reflect", MFn::kPhongExplorer, "kPhongExplorer",
             {Float("highlightSize", "hls", 0.25), Float("roughness", "rn", 0.5), Colour("whiteness", "wn", grey)}),
        Type("anisotropic", "reflect", MFn::kAnisotropy, "kAnisotropy",
             {Float3("tangentUCamera", "tu", {1, 1, 1}), Float3("tangentVCamera", "tv", {1, 1, 1}),
              Float("spreadX", "sprx", 13.0), Float("spreadY", "spry", 3.0), Float("roughness", "roug", 0.7),
              Float("angle", "angl"), Float("fresnelRefractiveIndex", "frfi", 6.0),
              Bool("anisotropicReflectivity", "arfl", true)}),
        Type("surfaceShader", "dependNode", MFn::kSurfaceShader, "kSurfaceShader", {outColour, outTransparency}),
        Type("useBackground", "dependNode", MFn::kUseBackground, "kUseBackground",
             {outColour, outTransparency, Colour("specularColor", "sc", grey)}),
        Type("layeredShader", "dependNode", MFn::kLayeredShader, "kLayeredShader",
             {outColour, outTransparency, hardwareShader, Enum("compositingFlag", "cf"),
              Compound("inputs", "cs", {Colour("color", "c"), Colour("transparency", "t"), Colour("glowColor", "g")})
                  .Array()}),
        Type("rampShader", "dependNode", MFn::kRampShader, "kRampShader",
             {outColour, outTransparency, Colour("ambientColor", "ambc"), Float3("normalCamera", "n", {1, 1, 1}),
              ColourRamp("color"), ColourRamp("specularColor"), ColourRamp("transparency"), ColourRamp("incandescence"),
              ColourRamp("environment"), FloatRamp("specularRollOff"), FloatRamp("reflectivity")}),
        Type("pluginHwShader", "dependNode", MFn::kPluginHwShaderNode, "kPluginHwShaderNode", {outColour}),

        Type("file", "dependNode", MFn::kFileTexture, "kFileTexture", FileAttributes()),
        Type("checker", "dependNode", MFn::kChecker, "kChecker", {outColour, outAlpha}),
        Type("layeredTexture", "dependNode", MFn::kLayeredTexture, "kLayeredTexture",
             {outColour, outAlpha,
              Compound("inputs", "cs", {Colour("color", "c"), Float("alpha", "a", 1.0), Enum("blendMode", "bm", 1)})
                  .Array()}),
        Type("bump2d", "dependNode", MFn::kBump, "kBump",
             {Float3("outNormal", "o", {0, 0, 1}), Float("bumpValue", "bv"), Float("bumpDepth", "bd", 1.0)}),
        Type("envCube", "dependNode", MFn::kEnvCube, "kEnvCube",
             {outColour, placement, Colour("left"), Colour("right"), Colour("top"), Colour("bottom"), Colour("front"),
              Colour("back")}),
        Type("envSphere", "dependNode", MFn::kEnvSphere, "kEnvSphere", {outColour, placement, Colour("image", "so")}),
        Type("place2dTexture", "dependNode", MFn::kPlace2dTexture, "kPlace2dTexture", PlacementAttributes()),
        Type("place3dTexture", "transform", MFn::kPlace3dTexture, "kPlace3dTexture"),
    };
}

} // namespace host
