/*
 * Describes the deformer nodes and the shapes that act as their handles, as rows of type name,
 * base, kind and attributes. Deformers descend from "geometryFilter" and so share its inputs,
 * outputs and envelope, while the handles descend from "shape" and belong to the DAG. Attributes
 * that several rows need are built once and copied into each, and the rest are written in place.
 * The bases "dependNode" and "shape" come from the core table.
 */
#include "types/Families.h"

namespace host
{

using namespace attr;

// Builds a new table on each call. A new row has to follow the row of its base, as "jointCluster"
// follows "cluster", and should list just what the base lacks: "jointCluster" lists nothing
// because "matrix" reaches it through "cluster".
std::vector<NodeTypeDef> DeformerTypes()
{
    // Used by "cluster" and "nonLinear", which take a single matrix. "skinCluster" declares an
    // array under the same two names instead, so a change here does not reach it.
    const AttributeDef matrix = Matrix("matrix", "ma");
    // Declared on both "nonLinear" and "deformFunc", so the deformer and its handle shape each
    // have a plug of this name. The separate deform shapes get theirs through "deformFunc".
    const AttributeDef deformerData = Generic("deformerData", "dd");
    // The two bounds span -1 to 1 by default and go to the bend, twist, squash, flare and sine
    // shapes. "deformWave" has no bounds and takes a minimum and a maximum radius in their place.
    const AttributeDef low = Double("lowBound", "lb", -1.0);
    const AttributeDef high = Double("highBound", "hb", 1.0);
    // This and the next three serve both "deformSine" and "deformWave", so a new default changes
    // the two together.
    const AttributeDef amplitude = Double("amplitude", "amp");
    const AttributeDef wavelength = Double("wavelength", "wav", 1.0);
    // "wrap" has an attribute with the same long and short names, but as an array with a default
    // of 4, so it does not use this one.
    const AttributeDef dropoff = Double("dropoff", "dr");
    const AttributeDef offset = Double("offset", "off");

    // Short names need to be unique only along one chain of bases: "it" is the targets of
    // "blendShape", the influence type of "wrap" and the ignore flag of "jiggle", none of which
    // descends from another. Nested arrays need an index at each level, so a target shape is
    // reached as inputTarget[i].inputTargetGroup[j].inputTargetItem[k].inputGeomTarget. In
    // "geometryFilter", each "input" element pairs a geometry with its group id, and
    // "outputGeometry" is a separate array beside it.
    return {
        Type("geometryFilter", "dependNode", MFn::kGeometryFilt, "kGeometryFilt",
             {Compound("input", "ip", {Generic("inputGeometry", "ig"), Int("groupId", "gi")}).Array(),
              Generic("outputGeometry", "og").Array(), Float("envelope", "en", 1.0)}),
        Type("weightGeometryFilter", "geometryFilter", MFn::kWeightGeometryFilt, "kWeightGeometryFilt"),
        Type("pluginDeformer", "weightGeometryFilter", MFn::kPluginDeformerNode, "kPluginDeformerNode"),
        Type("tweak", "geometryFilter", MFn::kTweak, "kTweak",
             {Compound("plist", "pl",
                       {Tuple("controlPoints", "cp",
                              {Distance("xValue", "xv"), Distance("yValue", "yv"), Distance("zValue", "zv")})
                            .Array()})
                  .Array(),
              Compound("vlist", "vl",
                       {Tuple("vertex", "vt", {Float("xVertex", "vx"), Float("yVertex", "vy"), Float("zVertex", "vz")})
                            .Array()})
                  .Array()}),
        Type("skinCluster", "geometryFilter", MFn::kSkinClusterFilter, "kSkinClusterFilter",
             {Matrix("matrix", "ma").Array()}),
        Type("blendShape", "geometryFilter", MFn::kBlendShape, "kBlendShape",
             {Float("weight", "w").Array(),
              Compound("inputTarget", "it",
                       {Compound("inputTargetGroup", "itg",
                                 {Compound("inputTargetItem", "iti", {Generic("inputGeomTarget", "igt")}).Array()})
                            .Array()})
                  .Array()}),
        Type("cluster", "weightGeometryFilter", MFn::kClusterFilter, "kClusterFilter", {matrix}),
        Type("clusterHandle", "shape", MFn::kCluster, "kCluster"),
        Type("jointCluster", "cluster", MFn::kJointCluster, "kJointCluster"),
        Type("ffd", "geometryFilter", MFn::kFFD, "kFFD",
             {Typed("deformedLatticePoints", "dlp", MFnData::kLattice), Matrix("baseLatticeMatrix", "blm")}),
        Type("wire", "weightGeometryFilter", MFn::kWire, "kWire",
             {Typed("deformedWire", "dw", MFnData::kNurbsCurve).Array(),
              Typed("baseWire", "bw", MFnData::kNurbsCurve).Array(), Float("dropoffDistance", "dds", 1.0).Array(),
              Float("scale", "sc", 1.0).Array(), Float("crossingEffect", "ce"), Float("localIntensity", "li"),
              Float("rotation", "ro", 1.0)}),
        Type("wrap", "geometryFilter", MFn::kWrapFilter, "kWrapFilter",
             {Generic("driverPoints", "dp").Array(), Generic("basePoints", "bp").Array(), Matrix("geomMatrix", "gm"),
              Double("dropoff", "dr", 4.0).Array(), Double("smoothness", "smt").Array(),
              Double("weightThreshold", "wt"), Distance("maxDistance", "md"), Short("inflType", "it", 2).Array(),
              Short("nurbsSamples", "ns", 10).Array()}),
        Type("sculpt", "geometryFilter", MFn::kSculpt, "kSculpt",
             {Generic("sculptObjectGeometry", "sg"), Enum("mode", "mo", 2), Enum("insideMode", "im", 1),
              Distance("maximumDisplacement", "md", 1.0), Enum("dropoffType", "dt", 1),
              Distance("dropoffDistance", "dd", 1.0), Distance3("startPosition", "sp")}),
        Type("jiggle", "weightGeometryFilter", MFn::kJiggleDeformer, "kJiggleDeformer",
             {Enum("enable", "ebl", 3), Bool("ignoreTransform", "it"), Double("forceAlongNormal", "fan", 1.0),
              Double("forceOnTangent", "fot", 1.0), Double("motionMultiplier", "mm", 1.0),
              Double("stiffness", "sf", 0.5), Double("damping", "dp", 0.5), Double("jiggleWeight", "jw", 1.0),
              Double("directionBias", "bias")}),

        Type("nonLinear", "weightGeometryFilter", MFn::kNonLinear, "kNonLinear", {deformerData, matrix}),
        Type("deformFunc", "shape", MFn::kDeformFunc, "kDeformFunc", {deformerData}),
        Type("deformBend", "deformFunc", MFn::kDeformBend, "kDeformBend", {low, high, Double("curvature")}),
        Type("deformTwist", "deformFunc", MFn::kDeformTwist, "kDeformTwist",
             {low, high, Angle("startAngle"), Angle("endAngle")}),
        Type("deformSquash", "deformFunc", MFn::kDeformSquash, "kDeformSquash",
             {low, high, Double("startSmoothness"), Double("endSmoothness"), Double("maxExpandPos", "", 0.5),
              Double("expand", "", 1.0), Double("factor")}),
        Type("deformFlare", "deformFunc", MFn::kDeformFlare, "kDeformFlare",
             {low, high, Double("startFlareX", "", 1.0), Double("startFlareZ", "", 1.0), Double("endFlareX", "", 1.0),
              Double("endFlareZ", "", 1.0), Double("curve")}),
        Type("deformSine", "deformFunc", MFn::kDeformSine, "kDeformSine",
             {low, high, amplitude, wavelength, dropoff, offset}),
        Type("deformWave", "deformFunc", MFn::kDeformWave, "kDeformWave",
             {Double("minRadius"), Double("maxRadius", "", 1.0), amplitude, wavelength, dropoff,
              Double("dropoffPosition"), offset}),
    };
}

} // namespace host
