/*
 * Checks how transforms, joints, shapes and their instances are named, placed and bounded in the
 * DAG. Each test starts from a reset scene, builds a small hierarchy and compares path names, or
 * points sent through a matrix, with values worked out by hand. Points are multiplied as rows from
 * the left, so in a product the leftmost turn or scale acts first. One node can have several
 * paths, and their order follows the order in which its parents were given.
 */
#include <host/Builder.h>
#include <maya/MFnIkJoint.h>

#include <gmock/gmock.h>

using namespace host;

namespace
{

class Dag : public testing::Test
{
protected:
    Dag() { ResetScene(); }
};

// Compares by distance, with room for rounding from sines and inverted matrices. Vectors such as
// rotate angles can be passed too, since they convert to points.
testing::AssertionResult IsAt(const MPoint& point, const MPoint& expected)
{
    if ((point - expected).length() < 1.0e-9)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it is at " << point.x << " " << point.y << " " << point.z;
}

TEST_F(Dag, APartialPathIsTheShortestThatNamesOnePath)
{
    Node& left = AddTransform("left");
    Node& hand = AddTransform("hand", &AddTransform("arm", &left));
    EXPECT_EQ(hand.Path().partialPathName(), "hand");

    // From here on two paths end in arm|hand. The one below left can be told apart by adding left,
    // but for the top one only the leading bar is left to set it apart.
    Node& otherArm = AddTransform("arm");
    Node& otherHand = AddTransform("hand", &otherArm);
    Node& ring = AddNode("mesh", "hero:props:ring", &hand);
    AddInstance(ring, left);

    const std::pair<MDagPath, const char*> cases[] = {{hand.Path(), "left|arm|hand"},
                                                      {otherHand.Path(), "|arm|hand"},
                                                      {ParentOf(hand).Path(), "left|arm"},
                                                      {ring.Paths()[0], "hand|hero:props:ring"},
                                                      {ring.Paths()[1], "left|hero:props:ring"}};
    for (const auto& [path, name] : cases)
    {
        EXPECT_EQ(path.partialPathName(), name);
        // The name has to work in the other direction too, finding exactly the path that it came
        // from.
        EXPECT_EQ(CurrentScene().FindPaths(name), std::vector{path}) << name;
    }
    // Given a node, the function set answers for its first path; given a path, as in the next
    // line, it answers for that one.
    EXPECT_EQ(MFnDagNode(ring).fullPathName(), "|left|arm|hand|hero:props:ring");
    EXPECT_EQ(MFnDagNode(ring.Paths()[1]).fullPathName(), "|left|hero:props:ring");
    EXPECT_EQ(MFnDagNode(ring).parentNamespace(), "hero:props");
    EXPECT_EQ(MFnDagNode(left).parent(0).apiType(), MFn::kWorld);
    // Two nodes bear this name, so a search for a single node gives null instead of picking one.
    EXPECT_EQ(CurrentScene().Find("hand"), nullptr);

    // Refused in turn: a second hand under one parent, a node outside the DAG with a name that DAG
    // nodes use, and an instance that would put left below its own descendant.
    EXPECT_THROW(AddTransform("hand", &otherArm), std::invalid_argument);
    EXPECT_THROW(AddNode("lambert", "hand"), std::invalid_argument);
    EXPECT_THROW(AddInstance(left, hand), std::invalid_argument);
}

TEST_F(Dag, ANodeBelowAnInstanceHasAPathThroughEachParentOfIt)
{
    Node& below = AddTransform("mid", &AddTransform("a").Set("translate", {1, 0, 0}));
    AddInstance(below, AddTransform("b").Set("translate", {5, 0, 0}));
    Node& tip = AddTransform("tip", &AddTransform("low", &below));

    const std::vector<MDagPath> paths = tip.Paths();
    ASSERT_EQ(paths.size(), 2U);
    EXPECT_EQ(paths[0], tip.Path());
    EXPECT_EQ(paths[0].fullPathName(), "|a|mid|low|tip");
    EXPECT_EQ(paths[1].fullPathName(), "|b|mid|low|tip");
    // The parts mid, low and tip are the same on both paths, so the name has to reach up to b
    // before it is unique.
    EXPECT_EQ(paths[1].partialPathName(), "b|mid|low|tip");
    EXPECT_EQ(paths[1].inclusiveMatrix()(3, 0), 5);
    EXPECT_EQ(CurrentScene().FindPaths("tip"), paths);
}

TEST_F(Dag, ASelectedTransformExtendsToItsOneVisibleShape)
{
    Node& shape = AddShape("mesh", "box");
    AddNode("mesh", "boxOrig", &ParentOf(shape)).Set("intermediateObject", true);
    MSelectionList list;
    // Three adds succeed but the list ends with two entries, because the name box and the parent
    // of the shape are the same transform.
    EXPECT_TRUE(list.add("box") && list.add(ParentOf(shape)) && list.add(AddNode("lambert", "paint")));
    EXPECT_FALSE(list.add("nothing"));
    ASSERT_EQ(list.length(), 2U);

    MDagPath path;
    // Entry 1 is a lambert, which lies outside the DAG and so has no path to give.
    EXPECT_FALSE(list.getDagPath(1, path));
    // The intermediate shape beside it does not count, so there is still just one shape to extend
    // to.
    EXPECT_TRUE(list.getDagPath(0, path) && path.extendToShape());
    EXPECT_EQ(path, shape.Path());

    // With a second visible shape the choice is no longer clear, and extending has to fail.
    AddNode("locator", "second", &ParentOf(shape));
    EXPECT_FALSE(ParentOf(shape).Path().extendToShape());
}

TEST_F(Dag, ATransformScalesShearsTurnsAndMovesAboutItsPivots)
{
    // The shear (1, 2, 3) adds 1 * y + 2 * z to x and 3 * z to y, so the scaled point (2, 3, 4)
    // gives 2 + 3 + 8 = 13 and 3 + 12 = 15.
    Node& node = AddTransform("a").Set("scalePivot", {1, 0, 0}).Set("scale", {2, 3, 4}).Set("shear", {1, 2, 3});
    node.Set("scalePivotTranslate", {0, 1, 0}).Set("rotatePivot", {0, 0, 1}).Set("rotateAxis", Degrees(90, 0, 0));
    node.Set("rotate", Degrees(0, 0, 90)).Set("rotatePivotTranslate", {0, 0, 10}).Set("translate", {100, 0, 0});

    // (2, 1, 1) from the scale pivot is (1, 1, 1); scaled (2, 3, 4); sheared (13, 15, 4); back and moved (14, 16, 4).
    // From the rotate pivot (14, 16, 3); about x (14, -3, 16); about z (3, 14, 16); back and moved (103, 14, 27).
    EXPECT_TRUE(IsAt(MPoint(2, 1, 1) * MFnTransform(node).transformation().asMatrix(), {103, 14, 27}));
}

TEST_F(Dag, EachRotateOrderTurnsAboutItsAxesInTurnAndComesBackFromAQuaternion)
{
    // A quarter turn about x takes (x, y, z) to (x, -z, y), about y to (z, y, -x), about z to (-y, x, z).
    const MPoint byOrder[] = {{3, 2, -1}, {-2, 1, 3}, {1, -3, 2}, {2, 1, -3}, {-1, 3, 2}, {3, -2, 1}};
    Node& node = AddTransform("a");
    MFnTransform fn(node);
    for (int order = 0; order < 6; ++order)
    {
        SCOPED_TRACE(order);
        node.Set("rotateOrder", order).Set("rotate", Degrees(90, 90, 90));
        // The attribute counts the orders from 0 and the API's enumeration from 1.
        EXPECT_EQ(fn.rotationOrder(), order + 1);
        EXPECT_TRUE(IsAt(MPoint(1, 2, 3) * LocalMatrix(node), byOrder[order]));

        MQuaternion rotation;
        // With a middle turn of 90 degrees many sets of angles give the same rotation, so the
        // round trip is judged by where the point lands and not by the angles.
        EXPECT_TRUE(fn.getRotation(rotation) && fn.setRotation(rotation));
        EXPECT_TRUE(IsAt(MPoint(1, 2, 3) * LocalMatrix(node), byOrder[order]));

        // All three angles are below a quarter turn, so whichever comes second in the order, the
        // quaternion leads back to these same angles.
        node.Set("rotate", {0.3, -0.7, 1.1});
        rotation = LocalMatrix(node);
        // Cleared first, so that the angles found afterwards can only come from setRotation.
        node.Set("rotate", {0, 0, 0});
        EXPECT_TRUE(fn.setRotation(rotation));
        EXPECT_TRUE(IsAt(node.Vector("rotate"), {0.3, -0.7, 1.1}));
    }
}

TEST_F(Dag, AJointOrientsAfterItRotatesAndUndoesItsParentsScale)
{
    Node& hip = AddJoint("hip").Set("scale", {2, 2, 2});
    Node& knee = AddJoint("knee", &hip).Set("translate", {5, 0, 0});
    knee.Set("rotate", Degrees(0, 0, 90)).Set("jointOrient", Degrees(90, 0, 0));
    const auto tip = [&] { return MPoint(1, 0, 0) * knee.Path().inclusiveMatrix(); };
    // The point turns to (0, 1, 0) and is oriented to (0, 0, 1). Undoing the hip's scale gives z =
    // 0.5, the offset gives (5, 0, 0.5), and the hip doubles that.
    EXPECT_TRUE(IsAt(tip(), {10, 0, 1}));

    MFnIkJoint joint(knee);
    MQuaternion rotation;
    MQuaternion orientation;
    EXPECT_TRUE(joint.getRotation(rotation) && joint.getOrientation(orientation));
    // The orientation is moved into the rotation. As the rotation acts first it stands on the
    // left; the other order would turn the tip elsewhere.
    EXPECT_TRUE(joint.setOrientation({}) && joint.setRotation(rotation * orientation));
    EXPECT_TRUE(IsAt(tip(), {10, 0, 1}));

    knee.Set("segmentScaleCompensate", false);
    EXPECT_TRUE(IsAt(tip(), {10, 0, 2}));
    knee.Set("inheritsTransform", false);
    EXPECT_TRUE(IsAt(tip(), {5, 0, 1}));
}

TEST_F(Dag, EachInstanceHasItsOwnWorldMatrixAndBoundsHoldAllBelow)
{
    Node& group = AddTransform("group").Set("scale", {2, 2, 2});
    Node& shape = AddShape("mesh", "box", &group);
    shape.Edit<Points>() = {{1, 1, 1}, {2, 3, 4}};
    // A transform without shapes must add nothing to the bounds. If it added its origin, the
    // minimum below would be 0 and not (4, 2, 2).
    AddTransform("empty", &group);
    AddInstance(ParentOf(shape).Set("translateX", 1), AddTransform("copy").Set("translateY", 7));

    EXPECT_TRUE(IsAt(MPoint() * shape.Paths()[0].inclusiveMatrix(), {2, 0, 0}));
    EXPECT_TRUE(IsAt(MPoint() * shape["worldMatrix[1]"].Matrix(), {1, 7, 0}));
    // Index 1 stands for the path through copy, whose inverse moves the origin down by 7; the
    // box's own offset of 1 plays no part.
    EXPECT_TRUE(IsAt(MPoint() * ParentOf(shape)["parentInverseMatrix[1]"].Matrix(), {0, -7, 0}));
    // The bounds include the group's own scale: the smallest corner (1, 1, 1) moves to (2, 1, 1)
    // and doubles to (4, 2, 2).
    EXPECT_TRUE(IsAt(MFnDagNode(group).boundingBox().min(), {4, 2, 2}));
    EXPECT_TRUE(IsAt(MFnDagNode(group).boundingBox().max(), {6, 6, 8}));
}

} // namespace
