// Meshes, curves and surfaces, collision and volume shapes, lattices and their deformer.

#include "library/LibraryTest.h"

#include <ZVK/nodes/deformer/FFD.h>
#include <ZVK/nodes/geometry/BaseLattice.h>
#include <ZVK/nodes/geometry/BezierPatch.h>
#include <ZVK/nodes/geometry/Lattice.h>
#include <ZVK/nodes/geometry/Mesh.h>
#include <ZVK/nodes/geometry/MeshVertexColours.h>
#include <ZVK/nodes/geometry/NurbsCurve.h>
#include <ZVK/nodes/geometry/NurbsSurface.h>

namespace ZVK
{
namespace
{

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

// All bits set marks an index that is absent. The binary form stores this value, and the text form
// spells an absent uv index as -1.
constexpr u32 kNone = 0xFFFFFFFF;

/// The ids of the fixture's nodes.
enum : u32
{
    // The ids follow the order of the nodes in the fixture. BinaryLayouts counts through the same
    // order, so a node inserted in the fixture shifts these ids and the rows there.
    kBaseId = 1,
    kLatticeId = 12,
    kMeshId = 13,
    kSurfaceId = 15,
    kFfdId = 20,
    kColoursId = 21,
};

/// The geometry part that the fixture's nodes share.
Bytes Geometry()
{
    // One point (1, 2, 3), an empty deformer queue and a set intermediate_object byte. Bytes
    // writes just the values it is given, so each list needs its count written out in front of it.
    return Bytes().U32({1}).F32({1, 2, 3}).U32({0}).U8(1);
}

// Every test starts from the loaded geometry fixture. A test that loads something else replaces
// those nodes, and the ids above then no longer apply.
class GeometryTypes : public LibraryTest
{
protected:
    // A fatal failure here keeps the test body from running, so the tests can look up fixture
    // nodes without checking that they exist.
    void SetUp() override { ASSERT_EQ(Load(ReadFixture("geometry")), kSuccess); }

    /// Loads one geometry without points, as node 1.
    LoadResult LoadGeometry(const std::string& keyword, const std::string& body)
    {
        // The body follows the three shared geometry fields, so it starts with the first field of
        // the class itself. It ends with its own line break.
        return Load(TextFile(TextNode(keyword, "a", 1, "points 0 deformer_queue 0 intermediate_object 0\n" + body)));
    }

    /// Checks how the text of node 1 ends, and that it loads again.
    void ExpectTextToEndWith(const std::string& end)
    {
        // Comparing only the end spares callers the fields of the base classes. The load that
        // follows replaces the model, so nodes have to be looked up again after this call.
        EXPECT_THAT(TextBody(Get(1)), EndsWith(end));
        EXPECT_EQ(Load(SaveText()), kSuccess) << testing::PrintToString(errors);
    }
};

TEST_F(GeometryTypes, BinaryLayouts)
{
    // Two normals, then a 16-bit count of uv sets, then a separate 32-bit count of names with the
    // names themselves. The coordinates of each set come after all the names.
    Bytes mesh = Geometry().U32({2}).F32({0, 1, 0, 0, 0, 1}).U16(2).U32({2}).Text("map 1").Text("dirt");
    mesh.U32({2}).F32({0, 0.5f, 1, 0.25f}).U32({1}).F32({2, 3});
    // One polygon of three corners. Each corner has two indices, a count of uv indices and then
    // those indices: the first is 0 and 1, then 2 uv indices, which are 1 and none.
    mesh.U16(1).U16(3).U32({0, 1, 2, 1, kNone}).U32({2, 0, 2, 0, 0}).U32({3, 1, 2, 1, kNone});

    // Mesh id 13 and one set: its name, two colours of four floats, then one face with three
    // corners that use colour 1, no colour and colour 0.
    Bytes colours = Bytes().U32({13, 1}).Text("baked light").U32({2}).F32({1, 0, 0, 0.5f, 0, 1, 0.25f, 1});
    colours.U32({1, 3, 1, kNone, 0});

    // The last byte says that the surface is trimmed, so trim data follows: one region, two
    // boundaries, and one curve in the first boundary.
    Bytes surface = Geometry().U16(5).U16(6).U8(1).U8(2).U8(1).U32({1, 2, 1});
    // The curve's u values, v values and knots, each after its count, and then its degree of 1.
    surface.U32({2}).F32({0.25f, 0.75f}).U32({2}).F32({0.5f, 1}).U32({2}).F32({0, 1}).U32({1});
    // The curve's second part has one control point, one knot and degree 2. The type of a boundary
    // comes after its curves, so 1 closes the first boundary, and 0 and 3 are a second one without
    // curves.
    surface.U32({1}).F32({4, 5, 6}).U32({1}).F32({7}).U32({2}).U32({1}).U32({0, 3});
    surface.U8(3).U8(4).U32({2}).F32({0, 2}).U32({1}).F32({9});

    // The other collision shapes hold 1 for both of these values. Two different numbers here show
    // which of them is written first.
    SetProperty(Get(4), "gravity_scale", 0.5f);
    SetProperty(Get(4), "mass", 9.0f);
    const std::string binary = SaveBinary();

    // Each row is a chunk type and its expected body. The rows stand in order of node id, as the
    // loop derives the id from the position.
    const std::pair<u32, Bytes> layouts[] = {
        {48, Bytes().F32({2, 3, 4})},
        {32, Geometry().U32({1})},
        {37, Geometry().U16(4).U16(4).U8(0).U8(0).U8(0)},
        {53, Bytes().F32({0.5f, 9, 2, 3, 4})},
        {54, Bytes().F32({1, 1, 2, 3})},
        {55, Bytes().F32({1, 1, 0.5f, 3})},
        {56, Bytes().F32({1, 1, 4, 5})},
        {57, Bytes().F32({1, 1}).U32({2}).F32({1, 2, 3, 4, 5, 6}).U32({3, 0, 1, 1})},
        {59, Bytes().F32({1, 1, 6})},
        {33, Geometry().U32({2})},
        {38, Geometry().U16(0).U16(0).U8(0).U8(0).U8(1).U32({0})},
        {27, Geometry().U32({2, 3, 4})},
        {28, mesh},
        {34, Geometry().U32({2}).U16(3).U32({3}).F32({0, 0.5f, 1})},
        {39, surface},
        {46, Bytes().F32({5, 6, 7})},
        {47, Bytes().F32({0.25f, 2})},
        {164, Bytes().F32({2, 3})},
        {45, Bytes().F32({8})},
        {118, Bytes().U32({1, 13}).F32({0.5f}).U32({1, 12})},
        {163, colours},
    };
    u32 id = 0;
    for (const auto& [type, body] : layouts)
    {
        const std::string name = Get(++id).GetName();
        // The search covers header and body as one run of bytes, so a wrong type, name, id or
        // length fails as well as a wrong field. It does not check where in the file the chunk
        // stands.
        EXPECT_NE(binary.find(BinaryNode(type, name, id, body)), std::string::npos) << name;
    }
}

TEST_F(GeometryTypes, Version3HasNoCurveTypeAndNoBaseLatticeSizes)
{
    const std::string text = TextNode("NURBS_CURVE", "a", 1, "points 0 deformer_queue 0 degree 2 knots 1 7\n") +
                             TextNode("BASE_LATTICE", "b", 2, "");
    // In the current layout a 32-bit curve type stands before the degree, and a base lattice has
    // three floats. Here the degree follows the geometry part directly and the lattice body is
    // empty.
    const std::string binary =
        BinaryNode(34, "a", 1, Geometry().U16(2).U32({1}).F32({7})) + BinaryNode(48, "b", 2, Bytes());
    // Both forms have to give the same defaults: curve type 0 and a size of 1 on each axis.
    for (const std::string& file : {TextFile(text, 3), BinaryFile(binary, 3)})
    {
        ASSERT_EQ(Load(file), kSuccess);
        EXPECT_THAT(TextBody(Get(1)), EndsWith("\tcurve_type 0\n\tdegree 2\n\tknots 1\n\t\t7\n"));
        EXPECT_EQ(TextBody(Get(2)), "\tx_size 1\n\ty_size 1\n\tz_size 1\n");
    }
}

TEST_F(GeometryTypes, Defaults)
{
    // Only the fields of the class itself are listed. The cone's angle is a quarter of pi in
    // radians, printed to six digits, and an empty knot list still writes its indented line.
    const std::pair<u32, const char*> defaults[] = {
        {TypeId::kCollisionCapsule, "\tradius 1\n\tlength 1\n"},
        {TypeId::kCollisionCone, "\tangle 0.785398\n\tcap 1\n"},
        {TypeId::kVolumeCylinder, "\tradius 1\n\theight 1\n"},
        {TypeId::kLattice, "\tdivisions_s 0\n\tdivisions_t 0\n\tdivisions_u 0\n"},
        {TypeId::kMesh, "\tnormal_count 0\n\tnum_uv_sets 0\n\tface_count 0\n"},
        {TypeId::kNurbsSurface, "\tis_trimmed 0\n\tdegree_u 0\n\tdegree_v 0\n\tnum_cvs_u 0\n\tnum_cvs_v 0\n"
                                "\ttype_u 0\n\ttype_v 0\n\tknots_u 0\n\t\t\n\tknots_v 0\n\t\t\n"},
    };
    for (const auto& [type, text] : defaults)
        EXPECT_THAT(TextBody(*model.CreateNode(type)), EndsWith(text));
}

TEST_F(GeometryTypes, PropertyTables)
{
    struct Table
    {
        u32 type;
        // Ids below this one belong to base classes. The collision box starts at 1 to cover
        // gravity_scale and mass once, and the other collision shapes start at 3, just after them.
        u32 firstId;
        // A node property has a fourth number, the type of node it takes, such as 48 for a base
        // lattice. The last two ids of a lattice are expected to give a blank name and type 0.
        const char* rows; ///< name:type:flags, from the first id to the last
    };
    const Table tables[] = {
        {TypeId::kBaseLattice, 1, "x_size 2 0, y_size 2 0, z_size 2 0"},
        {TypeId::kCollisionBox, 1, "gravity_scale 2 0, mass 2 0, x_size 2 0, y_size 2 0, z_size 2 0"},
        {TypeId::kCollisionCapsule, 3, "length 2 0, radius 2 0"},
        {TypeId::kCollisionCone, 3, "angle 2 0, cap 2 0"},
        {TypeId::kCollisionCylinder, 3, "length 2 0, radius 2 0"},
        {TypeId::kCollisionMesh, 3, "points 12 4, indices 13 4"},
        {TypeId::kCollisionSphere, 3, "radius 2 0"},
        {TypeId::kVolumeBox, 1, "x_size 2 1, y_size 2 1, z_size 2 1"},
        {TypeId::kVolumeCone, 1, "angle 2 1, cap 2 1"},
        {TypeId::kVolumeCylinder, 1, "radius 2 1, height 2 1"},
        {TypeId::kVolumeSphere, 1, "radius 2 1"},
        {TypeId::kLattice, 4, "divisions_s 4 0, divisions_t 4 0, divisions_u 4 0,  0 0,  0 0"},
        {TypeId::kNurbsCurve, 4, "curve_type 4 0, degree 4 0, knots 11 0"},
        {TypeId::kNurbsSurface, 4,
         "type_u 4 0, type_v 4 0, num_cvs_u 4 0, num_cvs_v 4 0, degree_u 4 0, degree_v 4 0, knots_u 11 4, knots_v 11 "
         "4"},
        {TypeId::kFFD, 3, "base_lattice 9 0 48, deform_lattice 9 0 27"},
    };
    for (const Table& table : tables)
        EXPECT_EQ(PropertyRows(*model.CreateNode(table.type), table.firstId), table.rows);
}

TEST_F(GeometryTypes, MeshTextMayHaveABareNormalsLineAndAFaceOfTooFewCorners)
{
    // The face states 2 corners but is read as 3, the least a face can have, so all six numbers
    // are consumed as three pairs. A count of -1 is refused instead of being raised.
    ASSERT_EQ(LoadGeometry("MESH", "normal_count 0 num_uv_sets 0 face_count 1 normals FACE 2 0 1 2 3 4 5\n"), kSuccess);
    ExpectTextToEndWith("\tface_count 1\n\tFACE 3\n\t\t0 1\n\t\t2 3\n\t\t4 5\n");
    EXPECT_EQ(LoadGeometry("MESH", "normal_count 0 num_uv_sets 0 face_count 1 FACE -1 0 1 2 3 4 5\n"), kReadWriteError);
}

TEST_F(GeometryTypes, SetNamesLoseTheirQuotesAndKeepTheirBlanks)
{
    EXPECT_EQ(Get<ZMeshVertexColours>(kColoursId).GetColourSets()[0].name, "baked light");
    EXPECT_TRUE(Get<ZMesh>(kMeshId).HasUvSet("map 1"));
    // The whole name has to match; the beginning of "map 1" is not enough.
    EXPECT_FALSE(Get<ZShape>(kMeshId).AcceptsUvSet("map"));

    // The first and last characters go, whatever they are: 'map1' in single quotes becomes map1,
    // and a bare x becomes an empty name. Blanks inside the quotes stay.
    ASSERT_EQ(LoadGeometry("MESH", "normal_count 0 num_uv_sets 4 face_count 0 tex_coords \"\" 0 tex_coords x 0 "
                                   "tex_coords 'map1' 0 tex_coords \" a \" 0\n"),
              kSuccess);
    EXPECT_EQ(Get<ZMesh>(1).GetUvSetNames(), (ZArray<std::string>{"", "", "map1", " a "}));
}

// The binary form keeps the counts of polygons, uv sets and corners in 16 bits, so 65535 is the
// highest that fits. The text form loads one more than that, and the binary save then returns
// nothing.
TEST_F(GeometryTypes, AMeshBeyondTheSixteenBitCountsIsNotSavedInBinary)
{
    const auto repeated = [](const char* text, u32 count) {
        std::string all;
        while (count-- > 0)
            all += text;
        return all;
    };
    // Each body continues the line after num_uv_sets, so its first number is the count of uv sets.
    const std::pair<const char*, std::string> meshes[] = {
        {"65536 polygons", "0 face_count 65536 " + repeated("FACE 3 0 0 0 0 0 0\n", 65536)},
        {"65536 uv sets", "65536 face_count 0 " + repeated("tex_coords \"a\" 0\n", 65536)},
        {"65536 corners", "0 face_count 1 FACE 65536 " + repeated("0 0\n", 65536)},
    };
    for (const auto& [excess, body] : meshes)
    {
        // The exact match below allows one error, so those of the previous mesh have to go first.
        errors.clear();
        ASSERT_EQ(LoadGeometry("MESH", "normal_count 0 num_uv_sets " + body), kSuccess);
        EXPECT_TRUE(SaveBinary().empty());
        EXPECT_THAT(errors, ElementsAre(HasSubstr(excess)));
    }

    // The highest count that fits has to survive the round trip, which guards the limit from the
    // other side.
    ASSERT_EQ(LoadGeometry("MESH", "normal_count 0 num_uv_sets 0 face_count 1 FACE 65535 " + repeated("0 0\n", 65535)),
              kSuccess);
    ASSERT_EQ(Load(SaveBinary()), kSuccess);
    EXPECT_EQ(Get<ZMesh>(1).GetPolygons()[0].Size(), 65535u);
}

TEST_F(GeometryTypes, BinaryCountsThatDisagreeStillMakeReadableText)
{
    // One uv set without a name, and one polygon of two corners with too many and too few uv indices.
    const Bytes mesh = Geometry().U32({0}).U16(1).U32({0, 0}).U16(1).U16(2).U32({1, 2, 2, 3, 4}).U32({5, 6, 0});
    ASSERT_EQ(Load(BinaryFile(BinaryNode(28, "a", 1, mesh))), kSuccess);
    // The file has one uv set but no names, so the list of names is empty after loading. A clone
    // gets one blank name for the set.
    EXPECT_TRUE(Get<ZMesh>(1).GetUvSetNames().Empty());
    EXPECT_EQ(NodeCast<ZMesh>(Get(1).Clone())->GetUvSetNames(), ZArray<std::string>{""});
    // With one uv set, the first corner keeps uv index 3 and loses 4. The second has none and gets
    // -1, and is then repeated to bring the face up to three corners.
    ExpectTextToEndWith("\ttex_coords \"\" 0\n\tFACE 3\n\t\t1 2 3\n\t\t5 6 -1\n\t\t5 6 -1\n");

    // A trim curve with a v value but no u value, in a boundary of an unknown type.
    Bytes patch = Geometry().U16(0).U16(0).U8(0).U8(0).U8(1).U32({1, 1, 1});
    // No u values, one v value of 7, and empty knots, degrees and control points. The 9 that
    // follows is the boundary type.
    patch.U32({0, 1}).F32({7}).U32({0, 0, 0, 0, 0}).U32({9});
    ASSERT_EQ(Load(BinaryFile(BinaryNode(38, "a", 1, patch))), kSuccess);
    // The checks below look at what the text form made of the data: the missing u value became 0
    // to pair with the 7, and type 9 became an inner boundary.
    ASSERT_EQ(Load(SaveText()), kSuccess);
    const ZTrimBoundary& boundary = Get<ZParametricSurface>(1).GetTrimData()->regions[0].boundaries[0];
    EXPECT_EQ(boundary.type, kBoundaryInner);
    EXPECT_EQ(boundary.curves[0].parametric.u, ZArray<float>{0});
    EXPECT_EQ(boundary.curves[0].parametric.v, ZArray<float>{7});
}

TEST_F(GeometryTypes, ATextSaveDoesNotSpellOutUvIndicesWithoutBound)
{
    // A hundred uv sets without coordinates, and a hundred polygons without corners.
    const Bytes mesh = Geometry().U32({0}).U16(100).U32({0}).Raw(std::string(400, 0)).U16(100).Raw(std::string(200, 0));
    // Text fills each polygon up to three corners with one index per uv set, which makes 100 * 3 *
    // 100 = 30000 values from a file of well under a kilobyte. The save gives up and returns an
    // empty string.
    ASSERT_EQ(Load(BinaryFile(BinaryNode(28, "a", 1, mesh))), kSuccess);
    EXPECT_EQ(SaveText(), "");
    EXPECT_THAT(errors.back(), testing::HasSubstr("promises 30000 values but holds 100"));
}

TEST_F(GeometryTypes, ACountOfMoreRecordsThanTheRestOfTheFileCanHoldFailsTheRead)
{
    // Each count fits the bytes that follow at one byte or one token a record, but not at what its record takes.
    const std::string blanks(100, ' ');
    const std::string zeros(100, '\0');
    const std::string geometry = "points 0 deformer_queue 0 intermediate_object 0 ";
    const std::string trim = geometry + "is_trimmed 1 num_regions ";
    // The last byte marks the patch as trimmed, so whatever a row appends starts at the count of
    // regions. Rows append to a copy, which leaves this one as it is.
    const Bytes patch = Geometry().U16(0).U16(0).U8(0).U8(0).U8(1);
    // In the row with 20 corners, for example, a corner takes at least 12 bytes, two indices and a
    // uv count, so 240 bytes are needed where about 100 follow.
    const std::pair<std::string, u32> files[] = {
        {TextFile(TextNode("MESH", "a", 1, geometry + "normal_count 0 num_uv_sets 40" + blanks)), 40},
        {TextFile(TextNode("MESH", "a", 1, geometry + "normal_count 0 num_uv_sets 0 face_count 40" + blanks)), 40},
        {TextFile(TextNode("MESH_VTX_COLOURS", "a", 1, "mesh_id 0 num_colour_sets 40" + blanks)), 40},
        {TextFile(TextNode("BEZIER_PATCH", "a", 1, trim + "40" + blanks)), 40},
        {TextFile(TextNode("BEZIER_PATCH", "a", 1, trim + "1 REGION { num_boundaries 40" + blanks)), 40},
        {TextFile(
             TextNode("BEZIER_PATCH", "a", 1, trim + "1 REGION { num_boundaries 1 BOUNDARY { num_curves 30" + blanks)),
         30},
        {BinaryFile(BinaryNode(28, "a", 1, Geometry().U32({0}).U16(40).Raw(zeros))), 40},
        {BinaryFile(BinaryNode(28, "a", 1, Geometry().U32({0}).U16(0).U32({0}).U16(1).U16(20).Raw(zeros))), 20},
        {BinaryFile(BinaryNode(163, "a", 1, Bytes().U32({0, 20}).Raw(zeros))), 20},
        {BinaryFile(BinaryNode(163, "a", 1, Bytes().U32({0, 1}).Text("").U32({0, 40}).Raw(zeros))), 40},
        {BinaryFile(BinaryNode(37, "a", 1, Bytes(patch).U32({40}).Raw(zeros))), 40},
        {BinaryFile(BinaryNode(37, "a", 1, Bytes(patch).U32({1, 20}).Raw(zeros))), 20},
        {BinaryFile(BinaryNode(37, "a", 1, Bytes(patch).U32({1, 1, 10}).Raw(zeros))), 10},
    };
    for (const auto& [file, count] : files)
    {
        errors.clear();
        EXPECT_EQ(Load(file), kReadWriteError);
        EXPECT_THAT(errors, Contains(HasSubstr("Impossible count " + std::to_string(count)))) << file;
    }
}

TEST_F(GeometryTypes, VertexColoursFollowTheirMesh)
{
    ZMeshVertexColours& colours = Get<ZMeshVertexColours>(kColoursId);
    // With the defaults flag cleared, cloning the mesh also clones its colours. The clone refers
    // to its own colour node, and the original keeps the one it had.
    model.GetCopyFlags().Clear(kCopyDefaults);
    const ZMeshVertexColours* const copied = NodeCast<ZMesh>(Get(kMeshId).Clone())->GetVertexColours();
    ASSERT_TRUE(copied);
    EXPECT_NE(copied, &colours);
    EXPECT_EQ(copied->GetColourSets()[0].faces[0], (ZArray<u32>{1, kNone, 0}));
    EXPECT_EQ(Get<ZMesh>(kMeshId).GetVertexColours(), &colours);

    // NodeDeath returns true when the dying node does not matter to this one, and false for the
    // mesh that the colours depend on.
    EXPECT_TRUE(colours.NodeDeath(kLatticeId));
    EXPECT_FALSE(colours.NodeDeath(kMeshId));
    // A lattice is not a mesh, so the link is cleared and the id is written as 0.
    colours.SetMesh(&Get(kLatticeId));
    EXPECT_THAT(TextBody(colours), HasSubstr("mesh_id 0\n"));
}

TEST_F(GeometryTypes, OnlyAFileCanGiveACurveAnUnknownForm)
{
    ASSERT_EQ(LoadGeometry("BEZIER_CURVE", "curve_type 5\n"), kSuccess);
    // The setter refuses 3 and leaves the 5 from the file in place.
    EXPECT_FALSE(SetProperty(Get(1), "curve_type", 3u));
    EXPECT_EQ(Get<ZParametricCurve>(1).GetCurveType(), 5u);
}

TEST_F(GeometryTypes, BrokenListsAreReportedByName)
{
    EXPECT_EQ(LoadGeometry("NURBS_CURVE", "curve_type 0 degree 1 knots 3 0 x 1\n"), kReadWriteError);
    // The knots are reported as a warning with the full name of the class and method, while the
    // collision mesh below reports its lists as errors.
    EXPECT_THAT(warnings, Contains("ZVK::ZNurbsCurve::ReadChunk >> unexpected File-IO error whilst reading knots"));

    for (const auto& [lists, name] :
         {std::pair{"points 0 x 0 indices 0\n", "vertex data"}, std::pair{"points 0 0 0 indices x\n", "indices"}})
    {
        errors.clear();
        // One point needs three numbers, so the x in the first row breaks the vertex data. In the
        // second row the points are complete and the reader gets as far as the indices.
        const std::string body = std::string("num_points 1 num_indices 1 ") + lists;
        EXPECT_EQ(Load(TextFile(TextNode("COLLISION_MESH", "a", 1, body))), kReadWriteError);
        EXPECT_THAT(errors, Contains(EndsWith(std::string("unexpected File-IO error whilst reading ") + name)));
    }
}

TEST_F(GeometryTypes, TrimText)
{
    // Only 1 announces trim data. A 2 loads without error and leaves the surface untrimmed.
    ASSERT_EQ(LoadGeometry("BEZIER_PATCH", "is_trimmed 2\n"), kSuccess);
    EXPECT_FALSE(Get<ZBezierPatch>(1).GetTrimData());

    // Wraps the text of one curve in a region and a boundary. The type Other is not a known one,
    // and is written back as the clockwise inner boundary.
    const auto trimmedBy = [](const std::string& curve) {
        return "is_trimmed 1 num_regions 1 REGION { num_boundaries 1 BOUNDARY  { type Other num_curves 1 "
               "TRIM_CURVE { " +
               curve + " } } }\n";
    };
    // The word none stands for a curve without any parts. Saving spells out both parts with zero
    // counts, and that longer text has to load too.
    ASSERT_EQ(LoadGeometry("BEZIER_PATCH", trimmedBy("none")), kSuccess);
    EXPECT_THAT(errors, IsEmpty());
    EXPECT_THAT(TextBody(Get(1)), HasSubstr("type InnerBoundary_ClockWise\n\t\t\tnum_curves 1\n"));
    ExpectTextToEndWith("degree 0\n\t\t\t\tknots 0\n\t\t\t\t\n\t\t\t\tcvs 0\n\t\t\t}\n\t\t}\n\t}\n");

    EXPECT_EQ(LoadGeometry("BEZIER_PATCH", trimmedBy("2d_parametric_curve order 1")), kReadWriteError);
    EXPECT_THAT(errors, Contains(HasSubstr("Expected degree got order")));
}

TEST_F(GeometryTypes, BinaryTrimDataThatBreaksOffFailsItsSurface)
{
    // One region with one boundary of no curves, ending just where the boundary type is due.
    const Bytes withoutBoundaryType = Geometry().U16(4).U16(4).U8(0).U8(0).U8(1).U32({1, 1, 0});
    EXPECT_EQ(Load(BinaryFile(BinaryNode(37, "a", 1, withoutBoundaryType))), kReadWriteError);
}

TEST_F(GeometryTypes, CopyingAnUntrimmedSurfaceLeavesTheTrimData)
{
    ZNurbsSurface& surface = Get<ZNurbsSurface>(kSurfaceId);
    // The source is a new surface without trim data. The copy overwrites the plain fields, so the
    // control point count drops to 0, but does not clear the existing trim data.
    surface.DoCopy(Create<ZNurbsSurface>());
    EXPECT_EQ(surface.GetNumCvsU(), 0);
    EXPECT_TRUE(surface.GetTrimData());
}

TEST_F(GeometryTypes, ALoadedLatticeKnowsTheFirstDeformerThatNamesIt)
{
    // This second deformer also names lattice 12, but has no base lattice. If the later one won,
    // both the ffd and the base_lattice checks below would fail.
    const std::string later = TextNode("FFD", "second", 30, "affected 0 envelope_weight 1 base 0 deformed 12\n");
    ASSERT_EQ(Load(ReadFixture("geometry") + later), kSuccess);
    ZBase& lattice = Get(kLatticeId);
    EXPECT_EQ(GetProperty<ZBase*>(lattice, "ffd"), &Get(kFfdId));
    EXPECT_EQ(GetProperty<ZBase*>(lattice, "base_lattice"), &Get(kBaseId));
    EXPECT_FALSE(SetProperty(lattice, "ffd", &Get(30)));
    // A clone of the lattice is not the one that the deformer names, so it starts without a link
    // back.
    EXPECT_FALSE(NodeCast<ZLattice>(lattice.Clone())->GetFfd());

    EXPECT_TRUE(SetProperty(lattice, "divisions_t", 9u));
    EXPECT_THAT(TextBody(lattice), EndsWith("\tdivisions_s 2\n\tdivisions_t 9\n\tdivisions_u 4\n"));
}

TEST_F(GeometryTypes, TheDeformersSettersKeepItsLatticeCurrent)
{
    ZFFD& ffd = Get<ZFFD>(kFfdId);
    ZLattice& lattice = Create<ZLattice>();
    ZBaseLattice& base = Create<ZBaseLattice>();
    // Setting the lattice on the deformer also sets the link back, and the new lattice takes over
    // the base that the deformer already has. The next call shows that a later change of base
    // reaches it too.
    EXPECT_TRUE(SetProperty<ZBase*>(ffd, "deform_lattice", &lattice));
    EXPECT_EQ(lattice.GetFfd(), &ffd);
    EXPECT_EQ(lattice.GetBaseLattice(), &Get(kBaseId));
    EXPECT_TRUE(SetProperty<ZBase*>(ffd, "base_lattice", &base));
    EXPECT_EQ(lattice.GetBaseLattice(), &base);

    // The two lattice classes do not stand in for each other. A refused node leaves the earlier
    // link unchanged.
    EXPECT_FALSE(SetProperty<ZBase*>(ffd, "base_lattice", &lattice));
    EXPECT_FALSE(SetProperty<ZBase*>(ffd, "deform_lattice", &base));
    EXPECT_EQ(ffd.GetBaseLattice(), &base);
    EXPECT_EQ(ffd.GetDeformLattice(), &lattice);

    // Null is accepted and unlinks the lattice, which the text shows as id 0.
    EXPECT_TRUE(ffd.SetBaseLattice(nullptr) && ffd.SetDeformLattice(nullptr));
    EXPECT_THAT(TextBody(ffd), EndsWith("\tbase 0\n\tdeformed 0\n"));
}

TEST_F(GeometryTypes, TheNodesOfAFreeFormDeformationGoTogether)
{
    ZBase& ffd = Get(kFfdId);
    ZBase& lattice = Get(kLatticeId);
    EXPECT_TRUE(ffd.NodeDeath(kSurfaceId) && lattice.NodeDeath(kSurfaceId));
    // The deformer and its two lattices depend on one another, so the death of any partner checked
    // here gives false.
    EXPECT_FALSE(ffd.NodeDeath(kBaseId) || ffd.NodeDeath(kLatticeId));
    EXPECT_FALSE(lattice.NodeDeath(kBaseId) || lattice.NodeDeath(kFfdId));

    std::set<u32> ids;
    ffd.PreDelete(ids);
    // A deformer without lattices adds nothing, not even an id of 0. The set is sorted, which
    // fixes the order expected below.
    Create<ZFFD>().PreDelete(ids);
    EXPECT_THAT(ids, ElementsAre(kBaseId, kLatticeId));

    ids.clear();
    // Without this flag the deformer no longer takes its lattices along when it is deleted.
    model.GetDeleteFlags().Clear(kDeleteDeformerAids);
    ffd.PreDelete(ids);
    EXPECT_THAT(ids, IsEmpty());
}

} // namespace
} // namespace ZVK
