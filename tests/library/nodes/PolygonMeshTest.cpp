/*
 * Checks the storage of polygon meshes and, above all, how the counts in a file are held against
 * each other and against the data. The sum of the polygons' corner counts fixes how many indices
 * an index set should have, and a vertex set's element count and size fix how many floats it
 * needs. MeshFile builds small binary meshes for the cases with short or excessive counts, and the
 * core fixture supplies a complete mesh. The tests then look at the load result, the collected
 * errors and the saved forms.
 */
#include "library/LibraryTest.h"

#include <ZVK/io/TextReader.h>
#include <ZVK/nodes/geometry/PolygonMesh.h>

namespace ZVK
{
namespace
{

using testing::HasSubstr;
using PolygonMesh = LibraryTest;

/// A mesh without points, with the given poly counts and sets.
std::string MeshFile(const std::string& polygonsAndSets)
{
    // The fixed start is no points, no deformers, not intermediate and an empty name for the point
    // index set. The argument goes on with three counted lists: polygons, index sets and vertex
    // sets.
    return BinaryFile(BinaryNode(166, "m", 1, Bytes().U32({0, 0}).U8(0).Text("").Raw(polygonsAndSets)));
}

TEST_F(PolygonMesh, BinaryLayoutOfShapes)
{
    constexpr u32 kNone = 0xFFFFFFFF;
    Bytes mesh;
    mesh.U32({5}).F32({0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0, 0.5, 2, -1.5e-05f}).U32({2, 20, 21}).U8(1);
    mesh.Text("corner points").U32({2, 4, 3});
    // A quad and a triangle make 7 corners, so each index set has 7 entries. The triangle has no
    // uv values, and its three corners hold kNone.
    mesh.U32({2}).Text("uv").U32({7, 0, 1, 1, 0, kNone, kNone, kNone});
    mesh.Text("corner points").U32({7, 0, 1, 2, 3, 3, 2, 4});
    // Two elements of size 2 give the 4 that is stored again before the floats.
    mesh.U32({1}).Text("map 1").U32({2, 2, 3}).Text("uv").U32({4}).F32({0, 0.25, 1, 0.75});

    ASSERT_EQ(Load(ReadFixture("core")), kSuccess);
    EXPECT_THAT(SaveBinary(), HasSubstr(BinaryNode(43, "eye", 1, Bytes().F32({1.25, 0.5, 1e6, 0.75, 0.625})) +
                                        BinaryNode(49, "marker", 2, "") + BinaryNode(166, "skin", 3, mesh)));
}

TEST_F(PolygonMesh, TotalCornersHoldAfterABinaryLoadAndInACopy)
{
    ASSERT_EQ(Load(ReadFixture("core")), kSuccess);
    ASSERT_EQ(Load(SaveBinary()), kSuccess);
    EXPECT_EQ(Get<ZPolygonMesh>(3).GetTotalCorners(), 7u);

    auto& copy = *NodeCast<ZPolygonMesh>(Get(3).Clone());
    // A new index set is sized by the total corners, so 7 entries show that the copy has taken
    // over the total of 4 + 3.
    EXPECT_EQ(copy.GetOrCreateIndexSet("new")->indices.Size(), 7u);
    EXPECT_EQ(copy.GetPointIndexSet(), copy.FindIndexSet("corner points"));
    // The point index set has to be one of the copy's own sets, or the copy would depend on the
    // life of its source.
    EXPECT_NE(copy.GetPointIndexSet(), Get<ZPolygonMesh>(3).GetPointIndexSet());
}

TEST_F(PolygonMesh, Version3TextHasNoIntermediateFlagAndUsageHasTwoSpellings)
{
    const std::string body = "points 0 deformer_queue 0 point_index_set \"none\" POLY_COUNTS 0 { } num_index_sets 0 "
                             "num_vertex_sets 1 VERTEX_SET \"b\" { num_elements 1 element_size 1 usage kBiTangent "
                             "index_set \"\" elements nan }\n";
    ASSERT_EQ(Load(TextFile(TextNode("POLYGON_MESH", "m", 1, body), 3)), kSuccess);
    // The flag that version 3 lacks is written as 0. Below, kBiTangent is read as another word for
    // kBiNormal, which is the one that gets written.
    EXPECT_THAT(TextBody(Get(1)), HasSubstr("\tintermediate_object 0\n\tpoint_index_set \"none\"\n"));
    EXPECT_THAT(TextBody(Get(1)), HasSubstr("usage kBiNormal\n\t\tindex_set \"\"\n\t\telements\n\t\t\tnan \n"));
}

TEST_F(PolygonMesh, AShortIndexSetIsFilledUpButNotWithoutBound)
{
    // One polygon with three corners but an index set with the single index 8: the load adds zeros
    // up to 8 0 0.
    ASSERT_EQ(Load(MeshFile(Bytes().U32({1, 3, 1}).Text("a").U32({1, 8, 0}))), kSuccess);
    EXPECT_THAT(TextBody(Get(1)), HasSubstr("\t\t8 0 0 \n"));

    // Two thousand million corners are not filled up. The mesh loads, its text save fails with an
    // empty result, and the binary save returns the very bytes that were read.
    const std::string boastful = MeshFile(Bytes().U32({1, 2'000'000'000, 1}).Text("a").U32({1, 8, 0}));
    ASSERT_EQ(Load(boastful), kSuccess);
    EXPECT_EQ(SaveText(), "");
    EXPECT_THAT(errors.back(), HasSubstr("promises 2000000000 values but holds 2"));
    EXPECT_EQ(SaveBinary(), boastful);

    // Two elements of size 3 need 6 floats, but the stored count is 0.
    EXPECT_EQ(Load(MeshFile(Bytes().U32({0, 0, 1}).Text("v").U32({2, 3, 0}).Text("").U32({0}))), kReadWriteError);
    EXPECT_THAT(errors.back(), HasSubstr("does not hold the elements that it counts"));
}

TEST_F(PolygonMesh, SetCountsAreHeldAgainstTheLeastThatASetTakes)
{
    // An empty index set takes 6 bytes and an empty vertex set 20, so neither count fits in what follows it.
    const std::string noIndices = Bytes().Text("").U32({0});
    // Two sets of 6 bytes and the 4-byte count of vertex sets leave 16 bytes, while three sets
    // need at least 18.
    EXPECT_EQ(Load(MeshFile(Bytes().U32({0, 3}).Raw(noIndices + noIndices).U32({0}))), kReadWriteError);
    EXPECT_THAT(errors, testing::Contains(HasSubstr("Impossible count 3 with 16 bytes left")));

    const std::string noElements = Bytes().Text("").U32({0, 0, 0}).Text("").U32({0});
    // One set of 20 bytes is there, while two need at least 40.
    EXPECT_EQ(Load(MeshFile(Bytes().U32({0, 0, 2}).Raw(noElements))), kReadWriteError);
    EXPECT_THAT(errors, testing::Contains(HasSubstr("Impossible count 2 with 20 bytes left")));
}

TEST_F(PolygonMesh, TheCornersOfAllPolygonsFitIn32Bits)
{
    constexpr u32 kMost = 0xFFFFFFFF;
    for (const bool fits : {true, false})
    {
        // The sum is either exactly the largest 32-bit value or one more, which would wrap round
        // to 0. Text, binary and SetPolyCounts must agree on the limit.
        const ZArray<u32> counts{kMost - 3, fits ? 3u : 4u};
        SCOPED_TRACE(fits ? "fits" : "one too many");
        const std::string text = TextFile(TextNode("POLYGON_MESH", "m", 1,
                                                   "points 0 deformer_queue 0 intermediate_object 0 point_index_set "
                                                   "\"\" POLY_COUNTS 2 { " +
                                                       std::to_string(counts[0]) + ' ' + std::to_string(counts[1]) +
                                                       " } num_index_sets 0 num_vertex_sets 0\n"));
        for (const std::string& file : {text, MeshFile(Bytes().U32({2, counts[0], counts[1], 0, 0}))})
        {
            errors.clear();
            EXPECT_EQ(Load(file) == kSuccess, fits);
            EXPECT_EQ(errors.empty(), fits) << testing::PrintToString(errors);
        }
        auto& mesh = Create<ZPolygonMesh>();
        EXPECT_EQ(mesh.SetPolyCounts(counts), fits);
        // A refused list leaves the new mesh without corners.
        EXPECT_EQ(mesh.GetTotalCorners(), fits ? kMost : 0);
    }
}

TEST_F(PolygonMesh, AMeshWhoseReadBrokeOffCanStillBeWritten)
{
    ZTextReader in("points 0 deformer_queue 0 intermediate_object 0 point_index_set \"\" POLY_COUNTS 0 { } "
                   "num_index_sets 0 num_vertex_sets 1 VERTEX_SET \"v\" { num_elements 900 element_size 3 }\n");
    auto& mesh = Create<ZPolygonMesh>();
    EXPECT_FALSE(mesh.ReadChunk(in));
    // The writer goes by the elements that the mesh holds, not by the 900 that the broken text
    // announced.
    EXPECT_THAT(TextBody(mesh), HasSubstr("num_elements 0\n"));
}

} // namespace
} // namespace ZVK
