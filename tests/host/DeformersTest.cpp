/*
 * Checks the order of deformer chains, the bookkeeping of blend shape targets, the kinds of
 * clusters and the layout of skin weights. Each test starts from a reset scene, attaches deformers
 * to small grids of four points and reads the outcome through plugs, iterators or Maya function
 * sets. Each shape has a chain of its own, while a single blend shape can serve several base
 * shapes under shared weights.
 */
#include <host/Deformers.h>
#include <host/Geometry.h>
#include <maya/MFnBlendShapeDeformer.h>
#include <maya/MFnSkinCluster.h>
#include <maya/MFnWeightGeometryFilter.h>
#include <maya/MItGeometry.h>

#include <gmock/gmock.h>

using namespace host;
using testing::ElementsAre;

namespace
{

class Deformers : public testing::Test
{
protected:
    Deformers() { ResetScene(); }

    // Keeps the order of the array, so the tests can check the order of the nodes as well as which
    // ones are there.
    static std::vector<std::string> Names(const MObjectArray& nodes)
    {
        std::vector<std::string> names;
        for (unsigned i = 0; i < nodes.length(); ++i)
            names.push_back(NodeOf(nodes[i])->Name());
        return names;
    }
};

std::vector<MPoint> Positions(Node& shape)
{
    std::vector<MPoint> positions;
    for (MItGeometry point(shape.Path()); !point.isDone(); point.next())
        positions.push_back(point.position());
    return positions;
}

TEST_F(Deformers, ATweakComesFirstInItsChainAndMovesThePointsAsFarAsItsEnvelopeLets)
{
    Node& cloth = AddGrid("cloth").Set("pnts[3]", {0, 0, 1});
    Node& skin = AddDeformer("skinCluster", "skin", cloth);
    // Point 9 lies beyond the grid's four points, so its offset must have no effect.
    Node& tweak = AddTweak("tweak", cloth, {{0, {2, 0, 0}}, {3, {0, 0, 4}}, {9, {1, 1, 1}}});
    // The tweak was added after the skin, yet it has to feed the skin, which in turn feeds the
    // mesh.
    EXPECT_EQ(skin["input[0].inputGeometry"].SourceNode(), &tweak);
    EXPECT_EQ(cloth["inMesh"].SourceNode(), &skin);

    tweak.Set("envelope", 0.25);
    // The envelope scales only the deformer's offsets: point 0 moves by 0.25 * 2 = 0.5. Point 3
    // rises by 0.25 * 4 = 1 on top of the mesh's own pnts offset of 1, which stays whole.
    EXPECT_THAT(Positions(cloth), ElementsAre(MPoint(0.5, 0, 0), MPoint(1, 0, 0), MPoint(0, 1, 0), MPoint(1, 1, 2)));

    // Another shape's chain does not pass the tweak.
    Node& flag = AddGrid("flag");
    AddDeformer("skinCluster", "flagSkin", flag);
    EXPECT_THAT(Positions(flag), ElementsAre(MPoint(0, 0, 0), MPoint(1, 0, 0), MPoint(0, 1, 0), MPoint(1, 1, 0)));
}

TEST_F(Deformers, EachBaseHasItsOwnTargetsOfASharedWeightInTheOrderOfTheirItems)
{
    Node& face = AddGrid("face");
    Node& brow = AddGrid("brow");
    Node& blend = AddDeformer("blendShape", "moods", face);
    Plug& smile = AddBlendTarget(blend, AddGrid("smile"), 2);
    // The targets in between are added out of order on purpose: the list read back below has to
    // run by weight, 0.25, 0.75 and then the full target.
    AddTargetItem(smile, AddGrid("grin"), face, 0.75);
    AddTargetItem(smile, AddGrid("smirk"), face, 0.25);
    // Giving brow a target makes it a second base of the same deformer, with index 1 after face.
    AddTargetItem(smile, AddGrid("raised"), brow);
    Plug& frown = AddDeletedBlendTarget(blend, {});

    const MFnBlendShapeDeformer deformer(blend);
    MObjectArray targets;
    EXPECT_TRUE(deformer.getTargets(face, smile.Index(), targets));
    EXPECT_THAT(Names(targets), ElementsAre("smirkShape", "grinShape", "smileShape"));
    EXPECT_TRUE(deformer.getTargets(brow, smile.Index(), targets));
    EXPECT_THAT(Names(targets), ElementsAre("raisedShape"));
    // A deleted target keeps its weight but has no shape left to return, so the call fails.
    EXPECT_FALSE(deformer.getTargets(face, frown.Index(), targets));
    EXPECT_FALSE(deformer.getTargets(AddGrid("other"), smile.Index(), targets));
    // The last call that succeeded had left one shape in the array; a failure has to empty it, not
    // leave the old result.
    EXPECT_EQ(targets.length(), 0U);

    EXPECT_TRUE(deformer.getBaseObjects(targets));
    EXPECT_THAT(Names(targets), ElementsAre("faceShape", "browShape"));
    MStatus status;
    EXPECT_EQ(MFnGeometryFilter(blend).indexForOutputShape(brow, &status), 1U);
    EXPECT_TRUE(status);
    // A target shape is not an output of the deformer, so asking for its index has to fail.
    MFnGeometryFilter(blend).indexForOutputShape(GetNode("smileShape"), &status);
    EXPECT_FALSE(status);

    // An item's index is 5000 plus 1000 times its weight, so 0.75 leads to 5750.
    EXPECT_EQ(blend["inputTarget[0].inputTargetGroup[2].inputTargetItem[5750].inputGeomTarget"].SourceNode(),
              &GetNode("grinShape"));
    // A weight already taken on this base and a weight of 1.5 are both refused.
    EXPECT_THROW(AddTargetItem(smile, AddGrid("again"), face, 0.25), std::invalid_argument);
    EXPECT_THROW(AddTargetItem(smile, AddGrid("beyond"), face, 1.5), std::invalid_argument);
}

TEST_F(Deformers, AJointClusterIsACluster)
{
    const MObject collar = AddCluster("jointCluster", "collar", AddJoint("hip"));
    EXPECT_TRUE(collar.hasFn(MFn::kClusterFilter));
    EXPECT_TRUE(collar.hasFn(MFn::kWeightGeometryFilt));
    EXPECT_EQ(collar.apiType(), MFn::kJointCluster);
    // The relation goes one way: a joint cluster counts as a cluster, but a plain cluster is not a
    // joint cluster.
    EXPECT_FALSE(MObject(AddCluster("cluster", "tug", AddTransform("grip"))).hasFn(MFn::kJointCluster));
}

TEST_F(Deformers, ASkinGivesAPointWithoutWeightsAZeroForEachInfluence)
{
    Node& cloth = AddGrid("cloth");
    Node& skin = AddSkin("skin", {&AddJoint("hip"), &AddJoint("knee")});
    // The second row is empty and the fourth point has no row at all; both have to read back as
    // zeros.
    Bind(skin, cloth, {{0.25f, 0.75f}, {}, {1, 0}});

    MFloatArray weights;
    unsigned count = 0;
    // The null component stands for the whole shape. The weights come point by point with count
    // values for each, so four points and two influences make 8.
    EXPECT_TRUE(MFnSkinCluster(skin).getWeights(cloth.Path(), MObject(), weights, count));
    EXPECT_EQ(count, 2U);
    std::vector<float> all;
    for (unsigned i = 0; i < weights.length(); ++i)
        all.push_back(weights[i]);
    EXPECT_THAT(all, ElementsAre(0.25f, 0.75f, 0, 0, 1, 0, 0, 0));
}

} // namespace
