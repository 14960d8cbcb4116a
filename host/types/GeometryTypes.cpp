/*
 * Describes the shapes that hold geometry, along with locators, cameras and the bases for plug-in
 * shapes. Types with editable points descend from "controlPoint", which supplies their point
 * array, and the others come straight from "shape".
 */
#include "types/Families.h"

namespace host
{

using namespace attr;

namespace
{

// Curves and surfaces have the same three plugs and differ just in the data these carry, so the
// data type is the parameter. "worldSpace" is an array because the world position depends on the
// instance.
std::vector<AttributeDef> NurbsAttributes(MFnData::Type data)
{
    return {Typed("create", "cr", data), Typed("local", "l", data), Typed("worldSpace", "ws", data).Array()};
}

} // namespace

// "controlPoint" and "locator" come before the types built on them, and a new row has to keep to
// that order.
std::vector<NodeTypeDef> GeometryTypes()
{
    // A default lattice has 2 * 5 * 2 = 20 points. "baseLattice" descends from "shape", so it has
    // no "controlPoints" array of its own. The camera's apertures are in inches, unlike its focal
    // length in millimetres: 1.41732 * 25.4 is about 36 mm and 0.94488 * 25.4 about 24 mm, a full
    // 35 mm still frame.
    return {
        Type("controlPoint", "shape", MFn::kGeometric, "kGeometric",
             {Tuple("controlPoints", "cp",
                    {Distance("xValue", "xv"), Distance("yValue", "yv"), Distance("zValue", "zv")})
                  .Array()}),
        Type("mesh", "controlPoint", MFn::kMesh, "kMesh",
             {Typed("inMesh", "i", MFnData::kMesh), Typed("outMesh", "o", MFnData::kMesh),
              Typed("worldMesh", "w", MFnData::kMesh).Array(),
              Tuple("pnts", "pt", {Distance("pntx", "px"), Distance("pnty", "py"), Distance("pntz", "pz")}).Array()}),
        Type("nurbsCurve", "controlPoint", MFn::kNurbsCurve, "kNurbsCurve", NurbsAttributes(MFnData::kNurbsCurve)),
        Type("nurbsSurface", "controlPoint", MFn::kNurbsSurface, "kNurbsSurface",
             NurbsAttributes(MFnData::kNurbsSurface)),
        Type("lattice", "controlPoint", MFn::kLattice, "kLattice",
             {Typed("latticeInput", "li", MFnData::kLattice), Typed("latticeOutput", "lo", MFnData::kLattice),
              Short("sDivisions", "sd", 2), Short("tDivisions", "td", 5), Short("uDivisions", "ud", 2)}),
        Type("baseLattice", "shape", MFn::kBaseLattice, "kBaseLattice"),
        Type("subdiv", "controlPoint", MFn::kSubdiv, "kSubdiv",
             {Generic("create", "cr"), Generic("worldSubdiv", "ws").Array()}),
        Type("locator", "shape", MFn::kLocator, "kLocator",
             {Distance3("localPosition", "lp"), Distance3("localScale", "los", {1, 1, 1}),
              Distance3("worldPosition", "wp").Array()}),
        Type("camera", "shape", MFn::kCamera, "kCamera",
             {Bool("orthographic", "o"), Double("focalLength", "fl", 35.0),
              Double("horizontalFilmAperture", "hfa", 1.41732), Double("verticalFilmAperture", "vfa", 0.94488),
              Distance("nearClipPlane", "ncp", 0.1), Distance("farClipPlane", "fcp", 1000.0)}),

        Type("pluginLocator", "locator", MFn::kPluginLocatorNode, "kPluginLocatorNode"),
        Type("pluginShape", "controlPoint", MFn::kPluginShape, "kPluginShape", {Generic("create")}),
    };
}

} // namespace host
