// NURBS, lattices, cameras and particles. A lone shape's transform has the id 1, and the shape the id 2.

#include "exporter/ExportFixture.h"

#include <ZVK/ZVK.h>

#include <host/Geometry.h>

namespace ZVK
{
namespace
{

using namespace host;
using namespace testing;

// Exports without this option write a fuller layout, so a test that runs both shows which lines
// version 3 leaves out.
const std::string kVersion3 = "-zvk_version=3;";
// In version 3 a curve keeps the first of these lines and loses the second, while a particle shape
// loses both.
const std::string kUndeformed = "\tdeformer_queue 0\n\tintermediate_object 0\n";

class ShapeExport : public ExportFixture
{
protected:
    static Points AlongX(int count)
    {
        Points points;
        for (int i = 0; i < count; ++i)
            points.emplace_back(i, 0);
        return points;
    }

    static Node& AddPlane(const std::vector<TrimRegion>& regions = {})
    {
        return AddSurface("plane", {Basis::Open(1, 2), Basis::Open(1, 2), regions});
    }

    // The file gives a parametric curve two coordinates per point, so the 9 must not show up in
    // it. The other edge has both its knots at 2 and keeps all three coordinates.
    const CurveData m_flatEdge = {Basis::Open(1, 2), {{0, 0.5, 9}, {1, 0.5, 9}}};
    const CurveData m_edge = {{1, {2, 2}}, {{1, 2, 3}, {4, 5, 6}}};
};

TEST_F(ShapeExport, OneCubicSpanIsABezierCurve)
{
    // Degree 3 with 4 points is a single span. The closed form shows only in curve_type, as 1; it
    // does not turn the chunk into a NURBS_CURVE.
    AddCurve("arc", Basis::Open(3, 4), AlongX(4)).Edit<Basis>().form = MFnNurbsCurve::kClosed;
    const std::string opening =
        "BEZIER_CURVE arcShape\n{\n\tid 2\n\tpoints 4\n\t\t0 0 0\n\t\t1 0 0\n\t\t2 0 0\n\t\t3 0 0\n";
    ExportAndLoad();
    EXPECT_EQ(Chunk("BEZIER_CURVE", "arcShape"), opening + kUndeformed + "\tcurve_type 1\n}\n");
    ExportAndLoad(kVersion3);
    EXPECT_EQ(Chunk("BEZIER_CURVE", "arcShape"), opening + "\tdeformer_queue 0\n}\n");
}

TEST_F(ShapeExport, ACurveGetsAKnotMoreAtEachEnd)
{
    // The host keeps points + degree - 1 knots and the file points + degree + 1, so 5 + 3 - 1 = 7
    // become 9 here.
    Node& curve = AddCurve("rope", Basis::Open(3, 5), AlongX(5));
    ExportAndLoad();
    EXPECT_THAT(Chunk("NURBS_CURVE", "ropeShape"),
                EndsWith("\t\t4 0 0\n" + kUndeformed +
                         "\tcurve_type 0\n\tdegree 3\n\tknots 9\n"
                         "\t\t0\n\t\t0\n\t\t0\n\t\t0\n\t\t1\n\t\t2\n\t\t2\n\t\t2\n\t\t2\n}\n"));

    // An outer knot normally repeats the gap beside it: the periodic knots -2 to 4 gain -3 and 5,
    // and the clamped ones above gain one more 0 and one more 2. In the second case both ends
    // repeat their neighbour instead, giving 0 and 3, although the last gap is 1.
    const std::tuple<Basis, const char*, std::vector<float>> cases[] = {
        {Basis::Periodic(3, 5), "2", {-3, -2, -1, 0, 1, 2, 3, 4, 5}},
        {{1, {0, 0.005, 1, 2, 3}, MFnNurbsCurve::kInvalid}, "-1", {0, 0, 0.005F, 1, 2, 3, 3}},
    };
    for (const auto& [basis, type, expected] : cases)
    {
        // Only the basis is replaced and the five points stay, so a basis added to the table must
        // fit five points: degree 1 takes 5 + 1 - 1 = 5 host knots.
        curve.Edit<Basis>() = basis;
        ZArray<float> knots;
        NodeCast<ZNurbsCurve>(ExportAndLoad().FindNode("ropeShape"))->GetKnots(knots);
        EXPECT_THAT(knots, ElementsAreArray(expected));
        EXPECT_EQ(Field(Chunk("NURBS_CURVE", "ropeShape"), "curve_type"), type);
    }
}

TEST_F(ShapeExport, NurbsSurfaceAndItsInstance)
{
    Node& sail = AddSurface("sail", {Basis::Periodic(1, 2), Basis::Open(2, 3)});
    // The scale moves from the transform into the points, where v runs fastest: the last one, at u
    // 1 and v 2, is written as 2 6 0.
    ParentOf(sail).Set("scale", {2, 3, 4});
    ExportAndLoad();
    // The knots are counted per direction, 2 + 1 + 1 = 4 for u and 3 + 2 + 1 = 6 for v.
    EXPECT_EQ(Chunk("NURBS_SURFACE", "sailShape"),
              "NURBS_SURFACE sailShape\n{\n\tid 2\n"
              "\tpoints 6\n\t\t0 0 0\n\t\t0 3 0\n\t\t0 6 0\n\t\t2 0 0\n\t\t2 3 0\n\t\t2 6 0\n" +
                  kUndeformed +
                  "\tis_trimmed 0\n\tdegree_u 1\n\tdegree_v 2\n\tnum_cvs_u 2\n\tnum_cvs_v 3\n\ttype_u 2\n\ttype_v 0\n"
                  "\tknots_u 4\n\t\t-1 0 1 2\n\tknots_v 6\n\t\t0 0 0 1 1 1\n}\n");
    EXPECT_THAT(Chunk("BONE", "sail"),
                HasSubstr("\t\tINSTANCE sailShape {\n\t\t\tobject_id 2\n\t\tnum_uv_sets 0\n\t\t\tmaterial 0\n\t\t}\n"));

    // Until now the instance said material 0. The new material gets the id after the transform and
    // the shape, which is 3.
    AssignMaterial(sail, AddNode("lambert", "canvas"));
    ExportAndLoad(kVersion3);
    EXPECT_THAT(Chunk("BONE", "sail"),
                HasSubstr("\t\tINSTANCE sailShape {\n\t\t\tobject_id 2\n\t\t\tmaterial 3\n\t\t}\n"));
}

TEST_F(ShapeExport, OneOpenBicubicSpanIsABezierPatchEvenWhenTrimmed)
{
    // The second curve has neither a parametric nor a local half, and is written as the single
    // word "none" so that num_curves still holds.
    const TrimRegion region = {{MFnNurbsSurface::kOuter, {{m_flatEdge, m_edge}, {}}}};
    AddSurface("patch", {Basis::Open(3, 4), Basis::Open(3, 4), {region}});
    // Degrees and point counts equal those of the patch; the periodic v alone keeps this one a
    // NURBS_SURFACE.
    AddSurface("tube", {Basis::Open(3, 4), Basis::Periodic(3, 4)});
    ExportAndLoad();
    EXPECT_NE(Chunk("NURBS_SURFACE", "tubeShape"), "");
    // Trim curves get their outer knots by the same rule as whole curves: 0 1 becomes -1 0 1 2,
    // and 2 2, with no gap between them, becomes 2 2 2 2.
    EXPECT_THAT(Chunk("BEZIER_PATCH", "patchShape"),
                EndsWith(kUndeformed +
                         "\tis_trimmed 1\n\tnum_regions 1\n\tREGION {\n\t\tnum_boundaries 1\n"
                         "\t\tBOUNDARY  {\n\t\t\ttype OuterBoundary_AntiClockWise\n\t\t\tnum_curves 2\n"
                         "\t\t\tTRIM_CURVE {\n"
                         "\t\t\t\t2d_parametric_curve\n\t\t\t\tdegree 1\n\t\t\t\tknots 4\n\t\t\t\t\t-1 0 1 2\n"
                         "\t\t\t\tcvs 2\n\t\t\t\t\t0 0.5\n\t\t\t\t\t1 0.5\n"
                         "\t\t\t\t3d_local_curve\n\t\t\t\tdegree 1\n\t\t\t\tknots 4\n\t\t\t\t\t2 2 2 2\n"
                         "\t\t\t\tcvs 2\n\t\t\t\t\t1 2 3\n\t\t\t\t\t4 5 6\n"
                         "\t\t\t}\n"
                         "\t\t\tTRIM_CURVE {\n\t\t\t\tnone\n\t\t\t}\n"
                         "\t\t}\n\t}\n}\n"));
}

TEST_F(ShapeExport, IncompleteTrimsLoad)
{
    // The first region has a boundary of no valid type whose curve lacks its local half; the
    // second has three boundaries without any curves. The library has to accept them all.
    AddPlane({{{MFnNurbsSurface::kInvalidBoundary, {{m_flatEdge, {}}}}},
              {{MFnNurbsSurface::kInner, {}}, {MFnNurbsSurface::kSegment, {}}, {MFnNurbsSurface::kClosedSegment, {}}}});
    const auto& regions = NodeCast<ZNurbsSurface>(ExportAndLoad().FindNode("planeShape"))->GetTrimData()->regions;

    const ZTrimCurve& curve = regions[0].boundaries[0].curves[0];
    EXPECT_THAT(curve.parametric.u, ElementsAre(0, 1));
    EXPECT_TRUE(curve.local.cvs.Empty() && curve.local.knots.Empty());
    // The order of the boundaries survives the round trip. Here testing:: is spelled out because
    // plain Field looks up a value in a chunk.
    EXPECT_THAT(regions[1].boundaries, ElementsAre(testing::Field(&ZTrimBoundary::type, kBoundaryInner),
                                                   testing::Field(&ZTrimBoundary::type, kBoundarySegment),
                                                   testing::Field(&ZTrimBoundary::type, kBoundaryClosedSegment)));
}

TEST_F(ShapeExport, InvalidNurbsAreLeftOutWithAWarningEvenIfTheyShareAName)
{
    // Neither shape is given any geometry. Their different parents let both carry the same short
    // name.
    AddNode("nurbsCurve", "void", &AddTransform("left"));
    AddNode("nurbsSurface", "void", &AddTransform("right"));
    ExportAndLoad();
    // Nothing may mention the shapes, not even an instance under their transforms, and what
    // remains must still load.
    EXPECT_THAT(Text(), Not(HasSubstr("void")));
    EXPECT_THAT(Warnings(), ElementsAre(StartsWith("Nurbs Curve node \"void\" failed to export correctly."),
                                        AllOf(StartsWith("Could not attach a function set to nurbs surface \"void\"."),
                                              EndsWith("\n\n\t\tdelete \"void\";\n"))));
}

TEST_F(ShapeExport, LatticeBaseAndDeformer)
{
    Node& cage = AddLattice("cage", {2, 3, 4});
    AddFfd("bulge", cage, {&AddGrid("tile")}).Set("envelope", 0.5);
    // The scale goes on the base's transform and not on the cage's, so the points of LATTICE keep
    // their range from -0.5 to 0.5.
    GetNode("bulgeBase").Set("scale", {2, 3, 4});

    // After the three transforms come the lattice, its deformer, the mesh and the base.
    ExportAndLoad();
    EXPECT_THAT(Chunk("LATTICE", "cageShape"),
                AllOf(StartsWith("LATTICE cageShape\n{\n\tid 4\n\tpoints 24\n\t\t-0.5 -0.5 -0.5\n\t\t0.5 -0.5 -0.5\n"),
                      EndsWith(kUndeformed + "\tdivisions_s 2\n\tdivisions_t 3\n\tdivisions_u 4\n}\n")));
    EXPECT_EQ(Chunk("BASE_LATTICE", "bulgeBaseShape"),
              "BASE_LATTICE bulgeBaseShape\n{\n\tid 7\n\tx_size 2\n\ty_size 3\n\tz_size 4\n}\n");
    // "affected" holds a count and then the ids: one shape, the mesh with id 6.
    EXPECT_EQ(Chunk("FFD", "bulge"),
              "FFD bulge\n{\n\tid 5\n\taffected 1  6\n\tenvelope_weight 0.5\n\tbase 7\n\tdeformed 4\n}\n");

    // Version 3 drops the three sizes and the envelope weight, but the links by id remain.
    ExportAndLoad(kVersion3);
    EXPECT_EQ(Chunk("BASE_LATTICE", "bulgeBaseShape"), "BASE_LATTICE bulgeBaseShape\n{\n\tid 7\n}\n");
    EXPECT_EQ(Chunk("FFD", "bulge"), "FFD bulge\n{\n\tid 5\n\taffected 1  6\n\tbase 7\n\tdeformed 4\n}\n");
}

TEST_F(ShapeExport, ALatticeDeformerFindsShapesThatShareTheirNames)
{
    Node& left = AddTransform("left");
    AddFfd("bulge", AddLattice("cage", {2, 2, 2}, &left), {&AddGrid("tile", 1, 1, &left)});
    // These locators take the short names of the shapes, so a lookup by short name alone would be
    // ambiguous and the chunks are headed by partial paths such as "tile|tileShape".
    for (const char* name : {"cageShape", "tileShape", "bulgeBaseShape"})
        AddNode("locator", name, &left);
    Export();

    // The ids are read from the chunks themselves, so the test does not depend on the order in
    // which they are given out.
    const std::string ffd = Chunk("FFD", "bulge");
    EXPECT_EQ(Field(ffd, "affected"), "1  " + Field(Chunk("POLYGON_MESH", "tile|tileShape"), "id"));
    EXPECT_EQ(Field(ffd, "base"), Field(Chunk("BASE_LATTICE", "bulgeBase|bulgeBaseShape"), "id"));
    EXPECT_EQ(Field(ffd, "deformed"), Field(Chunk("LATTICE", "cage|cageShape"), "id"));

    // Selecting the deformer without its lattice, base or mesh must not produce a chunk.
    Select({GetNode("bulge")});
    EXPECT_THAT(ExportSelection(), Not(HasSubstr("FFD")));
}

TEST_F(ShapeExport, OnlyACamerasClippingPlanesAreScaled)
{
    // Two inches of film at a focal length of one inch see a right angle, and one inch sees 2 atan(1/2).
    Node& lens = AddShape("camera", "shot").Set("focalLength", 25.4).Set("nearClipPlane", 0.5).Set("farClipPlane", 80);
    // Only the z of the scale reaches the clipping planes: 0.5 * 10 = 5 and 80 * 10 = 800. The 2
    // and 3 leave the aspect and both angles alone.
    ParentOf(lens.Set("horizontalFilmAperture", 2).Set("verticalFilmAperture", 1)).Set("scale", {2, 3, 10});
    ExportAndLoad();
    EXPECT_EQ(Chunk("CAMERA", "shotShape"), "CAMERA shotShape\n{\n\tid 2\n\taspect 2\n\tnear 5\n\tfar 800\n"
                                            "\thoriz_aspect 1.5708\n\tvert_aspect 0.927295\n}\n");

    Select({lens.Set("orthographic", true)});
    EXPECT_THAT(ExportSelection(), Not(HasSubstr("CAMERA")));
}

TEST_F(ShapeExport, ParticleShapeAndItsFields)
{
    Node& sparks = AddShape("particle", "sparks").Set("depthSort", true).Set("lifespanMode", 2);
    sparks.Set("lifespan", 3.5).Set("lifespanRandom", 0.25);
    Node& gravity = AddNode("gravityField", "pull");
    // Two connections from one field are listed as two entries, so its id 2 appears twice. The
    // field takes that id before the shape, which becomes 3.
    Connect(gravity["outputForce[0]"], sparks["inputForce[0]"]);
    Connect(gravity["outputForce[1]"], sparks["inputForce[1]"]);

    const std::string opening = "PARTICLE sparksShape\n{\n\tid 3\n";
    const std::string fields = "\tfields 2\n\t\t2\n\t\t2\n";
    ExportAndLoad();
    EXPECT_EQ(Chunk("PARTICLE", "sparksShape"),
              opening + "\tpoints 0\n" + kUndeformed + fields +
                  "\tdepth_sort 1\n\tlifespan_type RANDOM\n\tlifespan 3.5\n\tlifespan_random 0.25\n"
                  "\tparticle_type POINT\n\tmaterial 0\n}\n");
    ExportAndLoad(kVersion3);
    EXPECT_EQ(Chunk("PARTICLE", "sparksShape"), opening + fields + "}\n");

    // When the attributes cannot be read, the export goes on with defaults instead of the values
    // set above, unlike the calls that stop it in the last test.
    FailCall("MPlug::getValue", {"sparksShape"});
    ExportAndLoad();
    EXPECT_THAT(Chunk("PARTICLE", "sparksShape"),
                HasSubstr("\tdepth_sort 0\n\tlifespan_type LIVE_FOREVER\n\tlifespan 1\n\tlifespan_random 0\n"));
}

TEST_F(ShapeExport, ParticleModesChooseWordsAndMaterial)
{
    // The two materials get the ids 3 and 4.
    Node& sparks = AddShape("particle", "sparks");
    Node& glow = AddNode("lambert", "glow");
    Node& smoke = AddNode("lambert", "smoke");
    AssignMaterial(sparks, glow);
    AssignMaterial(sparks, smoke, 1);
    // One number drives both attributes, so each expected string covers a lifespan mode and a
    // render type at once.
    const auto exportMode = [&](int mode) {
        sparks.Set("lifespanMode", mode).Set("particleRenderType", mode);
        ExportAndLoad();
        const std::string chunk = Chunk("PARTICLE", "sparksShape");
        return Field(chunk, "lifespan_type") + ' ' + Field(chunk, "particle_type") + ' ' + Field(chunk, "material");
    };

    EXPECT_EQ(exportMode(7), "LIVE_FOREVER POINT_SPRITES 3");
    // From here on, types 7 and 8 take their material from the volume shader. The same mode 7 gave
    // 3 before this connection and gives 4 after it.
    Connect(smoke["outColor"], ShadingGroupOf(glow)["volumeShader"]);
    // Lifespan modes above 2 fall back to LIVE_FOREVER, and render types 7 to 9 share one word,
    // though 9 keeps material 3.
    const char* const expected[] = {
        "LIVE_FOREVER MULTI_POINT 3",   "CONSTANT MULTI_STREAK 3",      "RANDOM NUMERIC 3",
        "LIVE_FOREVER POINT 3",         "LIVE_FOREVER SPHERE 3",        "LIVE_FOREVER SPRITES 3",
        "LIVE_FOREVER STREAK 3",        "LIVE_FOREVER POINT_SPRITES 4", "LIVE_FOREVER POINT_SPRITES 4",
        "LIVE_FOREVER POINT_SPRITES 3",
    };
    for (int mode = 0; mode < std::ssize(expected); ++mode)
        EXPECT_EQ(exportMode(mode), expected[mode]);
}

TEST_F(ShapeExport, AFailedQueryStopsTheExportWithAnError)
{
    // The scene needs a node for every call listed below: the trimmed plane for the boundary and
    // edge queries, the lattice with its deformer, the curve and the camera. Without one of them
    // its call would not be reached.
    Node& plane = AddPlane({{{MFnNurbsSurface::kOuter, {{m_flatEdge, m_edge}}}}});
    AddFfd("bulge", AddLattice("cage", {2, 2, 2}), {&plane});
    AddCurve("arc", Basis::Open(3, 4), AlongX(4));
    AddShape("camera", "shot");
    for (const char* call :
         {"MFnNurbsCurve::form", "MFnNurbsCurve::getCVs", "MFnNurbsSurface::formInV", "MFnNurbsSurface::getCVs",
          "MFnNurbsSurface::numBoundaries", "MFnNurbsSurface::edge", "MFnLattice::getDivisions",
          "MFnLatticeDeformer::baseLattice", "MFnCamera::farClippingPlane", "MItGeometry"})
        ExpectRefusal(call);
}

} // namespace
} // namespace ZVK
