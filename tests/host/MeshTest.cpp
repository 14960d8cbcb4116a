/*
 * Builds small meshes with the scene builder and checks the tangents and binormals that MFnMesh
 * derives from their uvs and normals, then checks that the builder throws on input that makes no
 * valid mesh. Cases that reuse a node name reset the scene in between.
 */
#include <host/Geometry.h>
#include <maya/MFnMesh.h>

#include <gmock/gmock.h>

#include <functional>

using namespace host;
using testing::Each;
using testing::Eq;

namespace
{

class Meshes : public testing::Test
{
protected:
    Meshes() { ResetScene(); }
};

// Gives the tangent or binormal at each corner of face 0 in the named uv set. A refused call fails
// the test but does not stop it.
std::vector<MFloatVector> Directions(const MFnMesh& mesh, const std::string& set, bool binormals)
{
    const MString name(set.c_str());
    MFloatVectorArray directions;
    EXPECT_TRUE(binormals ? mesh.getFaceVertexBinormals(0, directions, MSpace::kObject, &name)
                          : mesh.getFaceVertexTangents(0, directions, MSpace::kObject, &name));
    std::vector<MFloatVector> list;
    for (unsigned i = 0; i < directions.length(); ++i)
        list.push_back(directions[i]);
    return list;
}

TEST_F(Meshes, TangentsRunAsUGrowsAndBinormalsAsVGrowsInTheNamedSet)
{
    // A unit square in the xy plane, whose first edge runs along x.
    const struct
    {
        // For "turned a quarter", u grows from corner 1 at (1, 0) to corner 2 at (1, 1), so the
        // tangent is +y; v grows from corner 1 to corner 0 at (0, 0), so the binormal is -x.
        // "Stretched" shows that the uv scale does not change the length. In "mirrored", normal
        // times tangent would give -y, so the binormal has to follow v itself.
        const char* what;
        std::vector<Uv> uvs;
        MFloatVector tangent;
        MFloatVector binormal;
    } cases[] = {
        {"as its edges", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {1, 0, 0}, {0, 1, 0}},
        {"stretched", {{0, 0}, {4, 0}, {4, 0.5}, {0, 0.5}}, {1, 0, 0}, {0, 1, 0}},
        {"turned a quarter", {{0, 1}, {0, 0}, {1, 0}, {1, 1}}, {0, 1, 0}, {-1, 0, 0}},
        {"turned a half", {{1, 1}, {0, 1}, {0, 0}, {1, 0}}, {-1, 0, 0}, {0, -1, 0}},
        {"mirrored", {{1, 0}, {0, 0}, {0, 1}, {1, 1}}, {-1, 0, 0}, {0, 1, 0}},
        // Without an area in uv, the tangent takes the first edge, and the binormal the normal times the tangent.
        {"on a line", {{0, 0}, {0, 1}, {0, 1}, {0, 0}}, {1, 0, 0}, {0, 1, 0}},
    };
    for (const auto& each : cases)
    {
        SCOPED_TRACE(each.what);
        ResetScene();
        Node& square = AddMesh("square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {{0, 1, 2, 3}});
        SetUvs(square, "map1", {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
        SetUvs(square, "turned", each.uvs);
        const MFnMesh mesh(square);
        EXPECT_THAT(Directions(mesh, "turned", false), Each(Eq(each.tangent)));
        EXPECT_THAT(Directions(mesh, "turned", true), Each(Eq(each.binormal)));
        // map1 stays unturned in every case, so directions taken from the wrong set show up here
        // or above.
        EXPECT_THAT(Directions(mesh, "map1", false), Each(Eq(MFloatVector(1, 0, 0))));
    }
}

TEST_F(Meshes, ATangentFrameIsSquareToItsCornersNormal)
{
    Node& square = AddGrid("square");
    Mesh& stored = square.Edit<Mesh>();
    stored.normals.emplace_back(0.0F, 3.0F, 4.0F);
    // Only corner 1 uses the new normal; corner 0 keeps its own and so its plain binormal below.
    stored.normalIndices[1] = 1;

    MFloatVectorArray tangents;
    MFloatVectorArray binormals;
    const MFnMesh mesh(square);
    ASSERT_TRUE(mesh.getFaceVertexTangents(0, tangents) && mesh.getFaceVertexBinormals(0, binormals));
    EXPECT_EQ(tangents[1], MFloatVector(1, 0, 0));
    // (0, 1, 0) less its part along the normal (0, 0.6, 0.8) is (0, 0.64, -0.48).
    EXPECT_FLOAT_EQ(binormals[1].x, 0.0F);
    // That remainder has length 0.8, and dividing by it gives (0, 0.8, -0.6).
    EXPECT_FLOAT_EQ(binormals[1].y, 0.8F);
    EXPECT_FLOAT_EQ(binormals[1].z, -0.6F);
    EXPECT_EQ(binormals[0], MFloatVector(0, 1, 0));

    const MString unknown("unknown");
    EXPECT_EQ(mesh.getFaceVertexTangents(0, tangents, MSpace::kObject, &unknown), MS::kInvalidParameter);
    // The grid's only face is 0, so 1 is out of range.
    EXPECT_EQ(mesh.getFaceVertexBinormals(1, binormals), MS::kInvalidParameter);
}

TEST_F(Meshes, TheBuilderRefusesWhatNoMeshHolds)
{
    const Points triangle = {{0, 0}, {1, 0}, {0, 1}};
    // Wrapped in functions so that nothing is built until EXPECT_THROW calls each one.
    const std::function<void()> mistakes[] = {
        [&] {
            AddMesh("edge", triangle, {{0, 1}});
        },
        [&] {
            // Three points allow the indices 0 to 2.
            AddMesh("beyond", triangle, {{0, 1, 3}});
        },
        [&] {
            AddMesh("below", triangle, {{0, 1, -1}});
        },
        [&] {
            SetUvs(AddMesh("few", triangle, {{0, 1, 2}}), "map1", {{0, 0}});
        },
        [&] {
            // Index 1 has no uv, as the set holds just one.
            SetUvs(AddMesh("unknown", triangle, {{0, 1, 2}}), "map1", {{0, 0}}, {0, 0, 1});
        },
        [&] {
            // Four uv indices for three corners.
            SetUvs(AddMesh("many", triangle, {{0, 1, 2}}), "map1", {{0, 0}}, {0, 0, 0, 0});
        },
        [&] {
            SetColours(AddMesh("unknown", triangle, {{0, 1, 2}}), "tint", {{1, 1, 1}}, {0, -2, 0});
        },
        [&] { AddGrid("flat", 0, 1); },
        [&] {
            AssignFaces(AddGrid("tile"), AddNode("lambert", "paint"), {0, 1});
        },
    };
    for (std::size_t i = 0; i < std::size(mistakes); ++i)
    {
        // A mesh may already be in the scene when SetUvs or a later call throws, and "unknown" is
        // used twice.
        ResetScene();
        EXPECT_THROW(mistakes[i](), std::invalid_argument) << i;
    }
    Node& mapped = AddMesh("mapped", triangle, {{0, 1, 2}});
    EXPECT_THROW(SetUvs(mapped, "light", {{0, 0}}, {0, 1, 0}), std::invalid_argument);
    // A refused set must leave nothing behind: the mesh still has only the uv set it had before.
    EXPECT_EQ(mapped.Find<Mesh>()->uvSets.size(), 1U);
}

} // namespace
