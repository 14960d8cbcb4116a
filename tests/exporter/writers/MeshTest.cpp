/*
 * Exports small meshes in two forms, POLYGON_MESH with named index and vertex sets and the older
 * MESH with its separate colour chunk, and checks text, loaded model and messages. The older form
 * is chosen by an option or by version 3. Most tests start from a fold of one square and one
 * triangle, so a set has seven corners to cover, and faces of different sizes show whether indices
 * stay with their face. Ids are counted from the order in which nodes are collected, so adding a
 * node to a scene can shift the numbers that a test expects.
 */
#include "exporter/ExportFixture.h"

#include <ZVK/ZVK.h>

#include <host/Geometry.h>

#include <limits>

namespace ZVK
{
namespace
{

using namespace host;
using namespace testing;

// This and the next string end in a semicolon, so that further options can be appended directly.
const std::string kAllVertexData = "-vtxnormals=1;-vtxuvs=1;-vtxcolours=1;";
const std::string kLegacy = "-zvk_new_mesh=0;";
constexpr float kNan = std::numeric_limits<float>::quiet_NaN();

class MeshExport : public ExportFixture
{
protected:
    /// A square in the xy plane, and a triangle in the yz plane that shares its left edge. The transform has the id 1.
    static Node& AddFold()
    {
        return AddMesh("fold", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 2}}, {{0, 1, 2, 3}, {0, 3, 4}});
    }

    /// Only the square has uvs in "map1", only the triangle in "light map", and one corner has no colour.
    static Node& AddPaintedFold()
    {
        Node& fold = AddFold();
        // The four indices cover the square's corners. The triangle's three corners have no uv and
        // are written as -1.
        SetUvs(fold, "map1", {{0, 0}, {1, 0}, {1, 1}, {0, 0.5}}, {0, 1, 2, 3});
        // A set without values still takes a place in the node's list: "light map" has the index
        // 2, which the uv_set_ids of the older form show.
        SetUvs(fold, "empty", {});
        SetUvs(fold, "light map", {{0.25, 0.75}}, {-1, -1, -1, -1, 0, 0, 0});
        SetColours(fold, "bare", {});
        // The second colour is shared by corners of both faces, and the closing -1 is the corner
        // without a colour.
        SetColours(fold, "dirt", {{1, 0, 0, 1}, {0, 0.5, 1, 0.25}}, {0, 0, 1, 1, 0, 1, -1});
        return fold;
    }

    /// A material on the whole mesh, with a texture that is returned.
    static Node& AddTexture(Node& mesh, const std::string& name)
    {
        Node& material = AddNode("lambert", "paint");
        Node& texture = AddNode("file", name);
        // The connection to the assigned material is what lets the collection reach the texture; a
        // file node that stands alone is not exported.
        Connect(texture["outColor"], material["color"]);
        AssignMaterial(mesh, material);
        return texture;
    }

    // Returns the lines between the braces of the transform's INSTANCE_LIST, which its chunk must
    // have. The search for the closing brace starts one character early, at the line break that
    // ends the opening. An empty list is then found at start - 1, and the length start - 1 + 1 -
    // start is 0.
    std::string InstanceList(const std::string& transform) const
    {
        const std::string chunk = Chunk("BONE", transform);
        const std::string opening = "\tINSTANCE_LIST\n\t{\n";
        const std::size_t start = chunk.find(opening) + opening.size();
        return chunk.substr(start, chunk.find("\n\t}\n", start - 1) + 1 - start);
    }

    // Loads the latest export anew at each call. The name must belong to a polygon mesh, as the
    // result of the cast is dereferenced at once.
    ZPolygonMesh& LoadPolygonMesh(const char* name) { return *NodeCast<ZPolygonMesh>(Load().FindNode(name)); }
};

TEST_F(MeshExport, PolygonMeshHoldsTheSetsThatHaveValues)
{
    AddPaintedFold();
    // Tangents are switched off to keep the expected text to normals, uvs and colours. The factor
    // 2 applies to the points, so 0 0 2 becomes 0 0 4, but not to normals or uvs.
    Export(kAllVertexData + "-tangents=0;-scaling_factor=2");
    // There is one index set more than there are vertex sets, because "points" indexes the point
    // list itself. The sets "empty" and "bare" have no values and appear in neither count. Each
    // face is flat, so its corners share one normal: index 0 for the square and 1 for the
    // triangle.
    EXPECT_EQ(Chunk("POLYGON_MESH", "foldShape"),
              "POLYGON_MESH foldShape\n{\n\tid 2\n"
              "\tpoints 5\n\t\t0 0 0\n\t\t2 0 0\n\t\t2 2 0\n\t\t0 2 0\n\t\t0 0 4\n"
              "\tdeformer_queue 0\n\tintermediate_object 0\n\tpoint_index_set \"points\"\n"
              "\tPOLY_COUNTS 2\n\t{\n\t\t4\n\t\t3\n\t}\n"
              "\tnum_index_sets 5\n"
              "\tINDEX_SET \"points\"\n\t{\n\t\t0 1 2 3\n\t\t0 3 4\n\t}\n"
              "\tINDEX_SET \"normals\"\n\t{\n\t\t0 0 0 0\n\t\t1 1 1\n\t}\n"
              "\tINDEX_SET \"map1\"\n\t{\n\t\t0 1 2 3\n\t\t-1 -1 -1\n\t}\n"
              "\tINDEX_SET \"light map\"\n\t{\n\t\t-1 -1 -1 -1\n\t\t0 0 0\n\t}\n"
              "\tINDEX_SET \"dirt\"\n\t{\n\t\t0 0 1 1\n\t\t0 1 -1\n\t}\n"
              "\tnum_vertex_sets 4\n"
              "\tVERTEX_SET \"normals\"\n\t{\n\t\tnum_elements 2\n\t\telement_size 3\n\t\tusage kNormal\n"
              "\t\tindex_set \"normals\"\n\t\telements\n\t\t\t0 0 1\n\t\t\t1 0 0\n\t}\n"
              "\tVERTEX_SET \"map1\"\n\t{\n\t\tnum_elements 4\n\t\telement_size 2\n\t\tusage kTexCoord\n"
              "\t\tindex_set \"map1\"\n\t\telements\n\t\t\t0 0\n\t\t\t1 0\n\t\t\t1 1\n\t\t\t0 0.5\n\t}\n"
              "\tVERTEX_SET \"light map\"\n\t{\n\t\tnum_elements 1\n\t\telement_size 2\n\t\tusage kTexCoord\n"
              "\t\tindex_set \"light map\"\n\t\telements\n\t\t\t0.25 0.75\n\t}\n"
              "\tVERTEX_SET \"dirt\"\n\t{\n\t\tnum_elements 2\n\t\telement_size 4\n\t\tusage kColour\n"
              "\t\tindex_set \"dirt\"\n\t\telements\n\t\t\t1 0 0 1\n\t\t\t0 0.5 1 0.25\n\t}\n"
              "}\n");

    ZPolygonMesh& mesh = LoadPolygonMesh("foldShape");
    EXPECT_THAT(Log(), IsEmpty());
    // In memory the faces lie end to end, so the triangle's three indices follow the square's
    // four.
    EXPECT_THAT(mesh.GetPointIndexSet()->indices, ElementsAre(0, 1, 2, 3, 0, 3, 4));
    EXPECT_EQ(mesh.FindVertexSet("light map")->GetElements()[1], 0.75F);
}

TEST_F(MeshExport, TheOptionsChooseTheVertexSets)
{
    SetColours(AddGrid("mapped"), "dirt", {{1, 1, 1}}, {0, 0, 0, 0});
    AddFold();
    // Tangents and bitangents are not named in the options, yet they come along once normals and
    // uvs are both written. The grid brings its own "map1" and so gets them; the fold has no uvs
    // and keeps just its normals, even with the same options.
    const std::tuple<std::string, const char*, std::vector<std::string>> cases[] = {
        {"", "mappedShape", {}},
        {"-vtxnormals=1", "mappedShape", {"normals"}},
        {"-vtxuvs=1", "mappedShape", {"map1"}},
        {"-vtxcolours=1", "mappedShape", {"dirt"}},
        {kAllVertexData, "mappedShape", {"normals", "tangents", "bitangents", "map1", "dirt"}},
        {kAllVertexData, "foldShape", {"normals"}},
    };
    for (const auto& [options, shape, expected] : cases)
    {
        Export(options);
        std::vector<std::string> names;
        for (const auto& set : LoadPolygonMesh(shape).GetVertexSets())
            names.push_back(set->GetName());
        // The vectors are compared in order, so the sequence of the sets is tested as well as the
        // choice.
        EXPECT_EQ(names, expected) << options;
    }
}

TEST_F(MeshExport, CornersShareAFrameWhenPointAndAxesAreEqual)
{
    // Five triangles on the same three points, which differ only in the normal at their first corner. Maya keeps a
    // tangent square to its corner's normal, so a normal half way between x and z turns the tangent x away from it.
    constexpr float kHalf = 0.70710678F;
    Node& shape = AddMesh("stack", {{0, 0}, {1, 0}, {0, 1}}, Polygons(5, {0, 1, 2}));
    SetUvs(shape, "map1", {{0, 0}, {1, 0}, {0, 1}});
    Mesh& stored = shape.Edit<Mesh>();
    stored.normals = {{0, 0, 1}, {kHalf, 0, kHalf}, {kHalf, -0.0F, kHalf}, {kNan, 0, 0}};
    // Each group of three belongs to one triangle. Only the first corner varies, and the last two
    // triangles use the same NaN normal.
    stored.normalIndices = {0, 0, 0, 1, 0, 0, 2, 0, 0, 3, 0, 0, 3, 0, 0};

    Export(kAllVertexData);
    ZPolygonMesh& mesh = LoadPolygonMesh("stackShape");
    // Frames are numbered as they are first met. The first triangle makes 0, 1 and 2, and the
    // tilted normal makes 3. The third triangle reuses 3, since -0 equals 0 in value though not in
    // its bits. NaN is not equal even to itself, so the last two triangles get 4 and 5 for the
    // same stored normal.
    EXPECT_THAT(mesh.FindIndexSet("normals")->indices, ElementsAre(0, 1, 2, 3, 1, 2, 3, 1, 2, 4, 1, 2, 5, 1, 2));
    // Tangents and binormals use the index set of the normals, so each has one row per frame, six
    // here, including rows that repeat a value. The two NaN frames still receive finite axes.
    EXPECT_THAT(Text(), HasSubstr("usage kTangent\n\t\tindex_set \"normals\"\n\t\telements\n"
                                  "\t\t\t1 0 0\n\t\t\t1 0 0\n\t\t\t1 0 0\n\t\t\t0.707107 0 -0.707107\n"
                                  "\t\t\t1 0 0\n\t\t\t1 0 0\n\t}"));
    EXPECT_THAT(Text(), HasSubstr("usage kBiNormal\n\t\tindex_set \"normals\"\n\t\telements\n"
                                  "\t\t\t0 1 0\n\t\t\t0 1 0\n\t\t\t0 1 0\n\t\t\t0 1 0\n\t\t\t0 0 1\n\t\t\t0 0 1\n\t}"));
}

TEST_F(MeshExport, APointMayHaveManyFrames)
{
    // One point goes twice through twenty normals, and so through twenty binormals, the second time with -0 for 0.
    constexpr u32 kNormals = 20;
    // The shared point 0 is the last corner of each triangle. Points 1 and 2 therefore take the
    // frames 0 and 1, and point 0 starts at 2.
    Node& shape = AddMesh("pole", {{0, 0}, {1, 0}, {0, 1}}, Polygons(std::size_t{2} * kNormals, {1, 2, 0}));
    SetUvs(shape, "map1", {{0, 0}, {1, 0}, {0, 1}});
    Mesh& stored = shape.Edit<Mesh>();
    stored.normals = {{0, 0, 1}};
    stored.normalIndices.clear();
    std::vector<u32> expected;
    for (u32 i = 0; i < 2 * kNormals; ++i)
    {
        // In the second round the frames of the first are expected again: i = 25 has the normal
        // (-0, 5, 1) and must find frame 2 + 5 = 7, as i = 5 did. Forty triangles end with 22
        // frames.
        expected.insert(expected.end(), {0, 1, 2 + i % kNormals});
        // The size is read before the normal is appended, so it is the index of the normal added
        // on the next line.
        stored.normalIndices.insert(stored.normalIndices.end(), {0, 0, static_cast<int>(stored.normals.size())});
        stored.normals.emplace_back(i < kNormals ? 0.0F : -0.0F, static_cast<float>(i % kNormals), 1.0F);
    }
    Export(kAllVertexData);
    EXPECT_THAT(LoadPolygonMesh("poleShape").FindIndexSet("normals")->indices, ElementsAreArray(expected));
}

TEST_F(MeshExport, SetsOfOneNameKeepTheirOwnIndices)
{
    Node& grid = AddGrid("tile");
    // This uv set takes the name of the index set for the points, and the colour set below takes
    // that of the grid's own uv set.
    SetUvs(grid, "points", {{0, 0}}, {0, 0, 0, 0});
    SetColours(grid, "map1", {{0, 0, 0}, {1, 1, 1}}, {1, 1, 0, 0});
    Export("-vtxuvs=1;-vtxcolours=1");

    ZPolygonMesh& mesh = LoadPolygonMesh("tileShape");
    EXPECT_THAT(mesh.GetPointIndexSet()->indices, ElementsAre(0, 1, 3, 2));
    // The third vertex set is the colour set, after the two uv sets. Its indices are reached
    // through the index set it names, because a search for "map1" could return those of the uvs.
    EXPECT_THAT(mesh.FindIndexSet(mesh.GetVertexSets()[2]->GetIndexSet())->indices, ElementsAre(1, 1, 0, 0));
}

TEST_F(MeshExport, LegacyMeshAndItsColours)
{
    // A normal is written at unit length, so 0 0 3 becomes 0 0 1, and the NaN normal becomes 0 1
    // 0.
    AddPaintedFold().Edit<Mesh>().normals = {{0, 0, 3}, {kNan, 0, 0}};
    const std::string points = "MESH foldShape\n{\n\tid 2\n"
                               "\tpoints 5\n\t\t0 0 0\n\t\t1 0 0\n\t\t1 1 0\n\t\t0 1 0\n\t\t0 0 2\n"
                               "\tdeformer_queue 0\n";
    // A corner's line holds its point, its normal and one index per uv set. "0 1 -1 0" is point 0
    // with normal 1, no uv in "map1" and the first uv of "light_map". The empty uv set has no
    // column, and the blank in a set's name becomes an underscore.
    const std::string rest = "\tnormal_count 2\n\tnum_uv_sets 2\n\tface_count 2\n"
                             "\tnormals\n\t\t0 0 1\n\t\t0 1 0\n"
                             "\ttex_coords \"map1\" 4\n\t\t0 0\n\t\t1 0\n\t\t1 1\n\t\t0 0.5\n"
                             "\ttex_coords \"light_map\" 1\n\t\t0.25 0.75\n"
                             "\tFACE 4\n\t\t0 0 0 -1\n\t\t1 0 1 -1\n\t\t2 0 2 -1\n\t\t3 0 3 -1\n"
                             "\tFACE 3\n\t\t0 1 -1 0\n\t\t3 1 -1 0\n\t\t4 1 -1 0\n"
                             "\tEXTRA_ATTRIBUTES\n\t{\n\t}\n}\n";

    // Normals and uvs are written here without being asked for. Colours need their option, and
    // without it there is no colour chunk.
    Export(kLegacy);
    EXPECT_EQ(Chunk("MESH", "foldShape"), points + "\tintermediate_object 0\n" + rest);
    EXPECT_THAT(Text(), Not(HasSubstr("MESH_VTX_COLOURS")));

    // Version 3 selects the older form without kLegacy, and it leaves out the intermediate_object
    // line.
    Export("-zvk_version=3;-vtxcolours=1");
    EXPECT_EQ(Chunk("MESH", "foldShape"), points + rest);
    // Unlike a polygon mesh, the colour chunk keeps the set without values: "bare" has 0 colours
    // and -1 at each corner. The chunk has an id of its own and names its mesh by mesh_id.
    EXPECT_EQ(Chunk("MESH_VTX_COLOURS", "foldShapeColours"),
              "MESH_VTX_COLOURS foldShapeColours\n{\n\tid 3\n\tmesh_id 2\n\tnum_colour_sets 2\n"
              "\tcolour_set \"bare\" 0\n\tfaces 2\n\t\t4   -1 -1 -1 -1\n\t\t3   -1 -1 -1\n"
              "\tcolour_set \"dirt\" 2\n\t\t1 0 0 1\n\t\t0 0.5 1 0.25\n"
              "\tfaces 2\n\t\t4   0 0 1 1\n\t\t3   0 1 -1\n}\n");
    const ZMesh& mesh = *NodeCast<ZMesh>(Load().FindNode("foldShape"));
    EXPECT_THAT(Log(), Each(HasSubstr("older zvk version")));
    EXPECT_THAT(mesh.GetVertexColours()->GetColourSets()[1].faces[0], ElementsAre(0, 0, 1, 1));
}

TEST_F(MeshExport, LegacyMeshWithoutNormalsOrUvsLoads)
{
    Mesh& stored = AddFold().Edit<Mesh>();
    stored.normals.clear();
    stored.normalIndices.clear();
    Export(kLegacy + "-vtxcolours=1");
    // Even with a normal_count of 0, a corner's line keeps its second number, written as 0.
    // Without uv sets the corners have no further columns, and the chunk ends without an
    // EXTRA_ATTRIBUTES block.
    EXPECT_THAT(Chunk("MESH", "foldShape"), EndsWith("\tnormal_count 0\n\tnum_uv_sets 0\n\tface_count 2\n"
                                                     "\tFACE 4\n\t\t0 0\n\t\t1 0\n\t\t2 0\n\t\t3 0\n"
                                                     "\tFACE 3\n\t\t0 0\n\t\t3 0\n\t\t4 0\n}\n"));
    // The option alone makes no colours: a mesh without colour sets loads with a null pointer.
    EXPECT_EQ(NodeCast<ZMesh>(Load().FindNode("foldShape"))->GetVertexColours(), nullptr);
}

TEST_F(MeshExport, MeshesOfOneNameKeepTheirOwnColours)
{
    // Both shapes have the same short name, so colours joined to their mesh by that name could
    // land on the wrong one.
    SetColours(AddGrid("tile", 1, 1, &AddTransform("left")), "red", {{1, 0, 0}}, {0, 0, 0, 0});
    SetColours(AddGrid("tile", 1, 1, &AddTransform("right")), "blue", {{0, 0, 1}}, {0, 0, 0, 0});
    Export(kLegacy + "-vtxcolours=1");

    const ZModel& model = Load();
    for (const auto& [name, set] : {std::pair("left|tile|tileShape", "red"), {"right|tile|tileShape", "blue"}})
    {
        const ZMeshVertexColours* colours = NodeCast<ZMesh>(model.FindNode(name))->GetVertexColours();
        ASSERT_NE(colours, nullptr) << name;
        EXPECT_EQ(colours->GetColourSets()[0].name, set);
    }
}

TEST_F(MeshExport, UvSetsNameTheirTextures)
{
    Node& fold = AddPaintedFold();
    // This texture is linked to a uv set but connected to no material, so it gets no id and no
    // place in the instance's list. The backslash in its name tests the escaping of strings.
    LinkUvSet(fold, "map1", AddNode("file", "un\\used"));
    LinkUvSet(fold, "light map", AddTexture(fold, "glow"));

    // Collection meets the transform, the mesh, the material and the texture, in that order.
    const std::string opening = "\t\tINSTANCE foldShape {\n\t\t\tobject_id 2\n";
    const std::string closing = "\t\t\tmaterial 3\n\t\t}\n";
    Export("-textures=0");
    EXPECT_EQ(InstanceList("fold"), opening + "\t\t\tnum_uv_sets 1\n\t\t\t\t4 light map\n" + closing);
    Export("-textures=0;" + kLegacy);
    EXPECT_EQ(InstanceList("fold"), opening + "\t\t\tnum_uv_sets 1\n\t\t\t\t4 light_map\n" + closing);
    // In version 3 the instance no longer lists uv sets; the link is found in the extra attributes
    // of the mesh instead.
    Export("-textures=0;-zvk_version=3");
    EXPECT_EQ(InstanceList("fold"), opening + closing);

    // The three lists run in parallel. The uncollected texture keeps its name and has the id 0,
    // while "glow" has the id 4. The ids of the sets are 0 and 2, because "empty" lies between
    // them.
    const std::string extras =
        "\tEXTRA_ATTRIBUTES\n\t{\n"
        "\t\tuv_set_ids vector<int> 2\n\t\t{\n\t\t\t0\n\t\t\t2\n\t\t}\n"
        "\t\tuv_set_textures vector<string>  2\n\t\t{\n\t\t\t\"un\\\\used\"\n\t\t\t\"glow\"\n\t\t}\n"
        "\t\ttexture_placement_nodes vector<int>  2\n\t\t{\n\t\t\t0\n\t\t\t4\n\t\t}\n\t}\n}\n";
    EXPECT_THAT(Chunk("MESH", "foldShape"), EndsWith(extras));
    EXPECT_NE(Load().FindNode("foldShape")->FindExtraAttribute("uv_set_textures"), nullptr);

    // A type of the option file that adds no attribute of its own takes none of these away.
    WriteOptionFile(R"(ExtendedNode { _type = "mesh", _anim = true })");
    Export("-textures=0;-zvk_version=3");
    EXPECT_THAT(Chunk("MESH", "foldShape"), EndsWith(extras));
}

TEST_F(MeshExport, SetNamesWithQuotesAndBlanksLoadAndKeepTheirBinding)
{
    // Between quotes the text form has no escapes, so a double quote is written as a single one.
    struct Case
    {
        std::string options;
        std::string given;
        std::string uvSet; ///< as the file names it
    };
    const Case cases[] = {
        {"-vtxuvs=1;", "say \"hi\" now", "say 'hi' now"},
        {kLegacy, "say \"hi\" now", "say_'hi'_now"},
        {"-vtxuvs=1;", " lead and trail ", " lead and trail "},
        {kLegacy, " lead and trail ", "_lead_and_trail_"},
    };
    for (const Case& form : cases)
    {
        SCOPED_TRACE(form.options + form.given);
        // Each case needs a fresh scene, or a second fold would make the names ambiguous and add
        // an instance.
        ResetScene();
        Node& fold = AddFold();
        SetUvs(fold, form.given, {{0, 0}}, {0, 0, 0, 0, 0, 0, 0});
        SetColours(fold, "dirt \"old\"", {{1, 0, 0}}, {0, 0, 0, 0, 0, 0, 0});
        LinkUvSet(fold, form.given, AddTexture(fold, "glow"));

        ZModel& model = ExportAndLoad(form.options + "-vtxcolours=1");
        ZShape& shape = *NodeCast<ZShape>(model.FindNode("foldShape"));
        // The older form also turns blanks into underscores, for uv sets only: the colour set
        // keeps its blank in both forms.
        EXPECT_TRUE(shape.AcceptsUvSet(form.uvSet));
        if (const auto* mesh = NodeCast<ZMesh>(&shape))
            EXPECT_EQ(mesh->GetVertexColours()->GetColourSets()[0].name, "dirt 'old'");
        else
            EXPECT_NE(NodeCast<ZPolygonMesh>(&shape)->FindVertexSet("dirt 'old'"), nullptr);

        ZArray<ZInstance*> instances;
        ASSERT_TRUE(model.GetInstances(instances));
        ASSERT_EQ(instances.Size(), 1u);
        ASSERT_EQ(instances[0]->GetUvSetBindings().Size(), 1u);
        // The binding must hold the name in the same spelling as the set, or the texture would not
        // find its uvs.
        EXPECT_EQ(instances[0]->GetUvSetBindings()[0].uvSet, form.uvSet);
    }
}

TEST_F(MeshExport, EachInstanceHasItsOwnMaterials)
{
    Node& strip = AddGrid("strip", 4, 1);
    // The strip itself is instance 0, and these three become 1, 2 and 3 in this order. The last
    // argument of the assignments below picks one of them.
    for (const char* name : {"striped", "plain", "bare"})
        AddInstance(strip, AddTransform(name));
    Node& hollow = AddNode("shadingEngine", "hollow");
    AssignMaterial(strip, AddNode("lambert", "lambert1"), 0);
    // The faces are given as 3, 0 and expected as 0 3, so the written list does not follow the
    // order of the assignment.
    AssignFaces(strip, AddNode("blinn", "gloss"), {3, 0}, 1);
    AssignFaces(strip, hollow, {1}, 1);
    AssignMaterial(strip, hollow, 2);
    Export();

    // The four transforms come first, then the mesh and its two materials.
    const auto instance = [](const std::string& materials) {
        return "\t\tINSTANCE strip|stripShape {\n\t\t\tobject_id 5\n\t\t\tnum_uv_sets 0\n" + materials + "\t\t}\n";
    };
    EXPECT_EQ(InstanceList("strip"), instance("\t\t\tmaterial 6\n"));
    // Face 1 belongs to a shading engine without a material and is written with the id 6 of
    // lambert1. Face 2 was assigned to nothing and gets the id 0. When the same engine covers a
    // whole instance, as in "plain", the result is material 0, and an instance without an
    // assignment has no material line.
    EXPECT_EQ(
        InstanceList("striped"),
        instance("\t\t\tMATERIAL_GROUP {\n\t\t\t\tmaterial_id 7\n\t\t\t\tnum_face_indices 2\n\t\t\t\t\t0 3 \n\t\t\t}\n"
                 "\t\t\tMATERIAL_GROUP {\n\t\t\t\tmaterial_id 6\n\t\t\t\tnum_face_indices 1\n\t\t\t\t\t1 \n\t\t\t}\n"
                 "\t\t\tMATERIAL_GROUP {\n\t\t\t\tmaterial_id 0\n\t\t\t\tnum_face_indices 1\n\t\t\t\t\t2 \n\t\t\t}\n"));
    EXPECT_EQ(InstanceList("plain"), instance("\t\t\tmaterial 0\n"));
    EXPECT_EQ(InstanceList("bare"), instance(""));

    ZArray<ZInstance*> instances;
    NodeCast<ZBone>(Load().FindNode("striped"))->GetInstances(instances);
    ASSERT_EQ(instances.Size(), 1U);
    EXPECT_THAT(instances[0]->GetMaterialGroups()[0].faces, ElementsAre(0, 3));
}

TEST_F(MeshExport, AnInstanceInAnotherScaleHasAChunkOfItsOwn)
{
    Node& mesh =
        AddMesh("m", {{1, 1, 0}, {0, 1, 0}, {0, 0, 0}}, {{0, 1, 2}}, &AddTransform("t1").Set("scale", {2, 3, 2}));
    // The mesh stands below "t1|m", unscaled itself.
    SetColours(mesh, "tint", {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}});
    AddInstance(mesh, AddTransform("t2").Set("translate", {5, 0, 0}));

    for (const std::string& options : {std::string(), kLegacy})
    {
        SCOPED_TRACE(options);
        ExportAndLoad(options + "-vtxcolours=1");
        const std::string keyword = options.empty() ? "POLYGON_MESH" : "MESH";
        // Each chunk holds its instance's points in the space of its transform, which has no scale.
        const std::string first = Chunk(keyword, "m|mShape");
        const std::string second = Chunk(keyword, "t2|mShape");
        EXPECT_THAT(first, HasSubstr("\t\t2 3 0\n\t\t0 3 0\n"));
        EXPECT_THAT(second, HasSubstr("\t\t1 1 0\n\t\t0 1 0\n"));
        EXPECT_THAT(InstanceList("m"), HasSubstr("INSTANCE m|mShape {\n\t\t\tobject_id " + Field(first, "id") + "\n"));
        EXPECT_THAT(InstanceList("t2"),
                    HasSubstr("INSTANCE t2|mShape {\n\t\t\tobject_id " + Field(second, "id") + "\n"));
        if (!options.empty())
        {
            // Both colour chunks have the one name; the first is the first instance's.
            EXPECT_EQ(Field(Chunk("MESH_VTX_COLOURS", "mShapeColours"), "mesh_id"), Field(first, "id"));
            // Chunk finds just the first of the two colour chunks, so the second is looked for in
            // the whole text.
            EXPECT_THAT(Text(), HasSubstr("mesh_id " + Field(second, "id") + "\n"));
        }
    }
}

TEST_F(MeshExport, AnIntermediateMeshHasNeitherChunkNorInstance)
{
    // A wire deformer gives an id to all that it affects.
    Node& hidden = AddGrid("hidden").Set("intermediateObject", true);
    Node& shown = AddGrid("shown");
    // The hidden mesh's transform now has two shapes. The one instance expected below shows that
    // the visible shape is kept while the intermediate one is dropped.
    AddInstance(shown, ParentOf(hidden));
    Node& wire = AddNode("wire", "wire");
    Deform(wire, hidden);
    Deform(wire, shown);

    for (const std::string& options : {std::string(), kLegacy})
    {
        // The search covers the whole text, so a reference to the hidden shape from the deformer
        // would fail too.
        EXPECT_THAT(Export(options), Not(HasSubstr("hiddenShape")));
        ZArray<ZInstance*> instances;
        NodeCast<ZBone>(Load().FindNode("hidden"))->GetInstances(instances);
        EXPECT_EQ(instances.Size(), 1U);
    }
}

TEST_F(MeshExport, AMeshWithoutGeometryIsReportedAndLeftOut)
{
    AddShape("mesh", "void");
    const std::string noInstance = "Failed to attach function set to child of |void";
    EXPECT_THAT(Export(), Not(HasSubstr("voidShape")));
    EXPECT_THAT(Export(kLegacy), Not(HasSubstr("voidShape")));
    // The messages of both exports add up: the first three come from the polygon form and the last
    // two from the older one. Each export goes on after the failure and also reports the instance
    // it could not write.
    EXPECT_THAT(Errors(),
                ElementsAre("Failed to attach MFnMesh to mesh shape voidShape",
                            "Continuing export, but there may be errors", noInstance,
                            "Failed to attach MFnMesh to mesh shape voidShape.\n     - Continuing export, but "
                            "things may be very wrong with the exported file",
                            noInstance));
}

TEST_F(MeshExport, AFailedQueryStopsTheExportWithAnError)
{
    AddPaintedFold();
    for (const char* call : {"MFnMesh::getVertices", "MFnMesh::getUVSetNames", "MFnMesh::getUVs", "MFnMesh::getNormals",
                             "MFnMesh::getNormalIds", "MFnMesh::numColorSets", "MFnMesh::getColors",
                             "MItMeshPolygon::next", "MItGeometry", "MItDependencyGraph"})
    {
        // The calls are tried in both forms, since each form has its own code that must pass the
        // failure on.
        ExpectRefusal(call, {}, kAllVertexData);
        ExpectRefusal(call, {}, kAllVertexData + kLegacy);
    }
    // Tangents have no place in the older form, so this call is tried in the polygon form alone.
    ExpectRefusal("MFnMesh::getFaceVertexTangents", {}, kAllVertexData);

    // This failure does not stop the export. The uv set is kept, with -1 at all seven corners.
    FailCall("MFnMesh::getAssignedUVs");
    EXPECT_THAT(Export(kAllVertexData), HasSubstr("INDEX_SET \"map1\"\n\t{\n\t\t-1 -1 -1 -1\n\t\t-1 -1 -1\n\t}"));
}

} // namespace
} // namespace ZVK
