/*
 * Checks how transforms and joints are written, mostly by building a small scene, exporting it and
 * comparing either the text of a chunk or the world matrices that the library computes after
 * loading with those of the host. The matrix checks matter wherever one pose can be split into
 * scale, rotation and translation in several ways. Two further groups of tests skip the full
 * export and call the writers directly on a context, whose options, ids and cached poses they
 * prepare themselves; there the order of collecting, changing and writing decides the result.
 */
#include "writers/Transforms.h"
#include "exporter/ContextFixture.h"
#include "exporter/ExportFixture.h"
#include "support/Matrices.h"
#include "writers/GeometryLines.h"

#include <ZVK/model/Model.h>
#include <ZVK/nodes/transform/Bone.h>

#include <regex>

namespace ZVK
{
namespace
{

using namespace host;
using testing::Contains;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

class Transforms : public ExportFixture
{
protected:
    // Joints pass the cast as well as plain transforms. A missing node and one of another type
    // both end in null, and the assertion then leaves this helper but not the calling test.
    static void ExpectWorld(const ZModel& model, const std::string& name, const MMatrix& expected)
    {
        const auto* bone = dynamic_cast<const ZBone*>(model.FindNode(name));
        ASSERT_NE(bone, nullptr) << name;
        // The library's flat array is row by row: element 13 is expected(3, 1), the y of the
        // translation. The tolerance is absolute, so it suits the small numbers of these scenes.
        for (unsigned i = 0; i < 16; ++i)
            EXPECT_NEAR(bone->GetWorld().elements[i], expected(i / 4, i % 4), 1e-3) << name << " element " << i;
    }
};

TEST_F(Transforms, AChunkHoldsThePoseTheLimitsAndWhatStandsBelow)
{
    // Without a rotation the matrix is easy to follow. The origin goes to (0 - 1) * 2 + 1 = -1 in
    // x by the scale about its pivot; the pivot translations and the translation then bring it to
    // (0, 9, 9), the last row of bind_pose_matrix.
    Node& top = AddTransform("top").Set("translate", {1, 2, 3}).Set("scale", {2, 3, 4}).Set("visibility", false);
    top.Set("scalePivot", {1, 0, 0}).Set("rotatePivot", {0, 5, 0}).Set("rotateOrder", MEulerRotation::kZXY);
    top.Set("scalePivotTranslate", {0, 0, 6}).Set("rotatePivotTranslate", {0, 7, 0});
    // Only the sides named here are limited; the others are written as -INF or +INF. A line ending
    // in a number has a space after it, one ending in +INF has none.
    top.Edit<Limits>() = {{MFnTransform::kTranslateMinX, -1.5},
                          {MFnTransform::kRotateMaxY, 2},
                          {MFnTransform::kScaleMinZ, 1},
                          {MFnTransform::kScaleMaxZ, 8}};
    // Joints below are listed by id in child_joints, while the locator, a shape, goes to the
    // instance list.
    AddJoint("left", &top).Set("segmentScaleCompensate", false);
    AddJoint("right", &top);
    AddNode("locator", "mark", &top);

    // Version 3 shares this block apart from the translation. The bounds are the locator's box
    // from -1 to 1 after the pose: in y, -3 + 9 = 6 and 3 + 9 = 12.
    const std::string pose = "BONE top\n{\n\tid 1\n\tvisible\t0\n\tscale_pivot\t1 0 0\n\trotate_pivot\t0 5 0\n"
                             "\tmin_bound\t-2 6 5\n\tmax_bound\t2 12 13\n\tscale\t2 3 4\n\ttranslate\t1 2 3\n"
                             "\trotation_orient\t0 0 0 1\n\trotation\t0 0 0 1\n\tjoint_orient\t0 0 0 1\n"
                             "\tbind_pose_matrix\n\t\t2 0 0 0\n\t\t0 3 0 0\n\t\t0 0 4 0\n\t\t0 9 9 1\n";
    const std::string family = "\tparent 0\n\tchild_joints 2\n\t\t2 3 \n"
                               "\tINSTANCE_LIST\n\t{\n\t\tINSTANCE mark {\n\t\t\tobject_id 4\n";
    Export("-anim=0;-remove_scale=0");
    EXPECT_EQ(Chunk("BONE", "top"),
              pose +
                  "\trotation_order zxy\n\tinherits_transform 1\n\tshearing 0 0 0\n"
                  "\trotate_pivot_translate 0 7 0\n\tscale_pivot_translate 0 0 6\n"
                  "\ttranslate_limit_x -1.5 +INF\n\ttranslate_limit_y -INF +INF\n\ttranslate_limit_z -INF +INF\n"
                  "\trotate_limit_x -INF +INF\n\trotate_limit_y -INF 2 \n\trotate_limit_z -INF +INF\n"
                  "\tscale_limit_x -INF +INF\n\tscale_limit_y -INF +INF\n\tscale_limit_z 1 8 \n" +
                  family + "\t\t\tnum_uv_sets 0\n\t\t}\n\t}\n}\n");
    const std::string leaf = "\tparent 1\n\tchild_joints 0\n\tINSTANCE_LIST\n\t{\n\t}\n";
    EXPECT_THAT(Chunk("JOINT", "left"), EndsWith(leaf + "\tsegment_scale_compensate 0\n}\n"));

    // Version 3 has no pivot translations: they move the translation instead.
    Export("-anim=0;-remove_scale=0;-zvk_version=3");
    // The translation takes in both pivot translations, (1, 2, 3) + (0, 7, 0) + (0, 0, 6) = (1, 9,
    // 9). The matrix and the bounds stay the same, since the pose itself does not change.
    EXPECT_EQ(Chunk("BONE", "top"), std::regex_replace(pose, std::regex("translate\t1 2 3"), "translate\t1 9 9") +
                                        family + "\t\t}\n\t}\n}\n");
    EXPECT_THAT(Chunk("JOINT", "left"), EndsWith(leaf + "}\n"));
    EXPECT_NE(Load().FindNode("right"), nullptr);
}

TEST_F(Transforms, TheLibraryComputesTheWorldMatricesOfTheHost)
{
    // The index of a word is the host's number for that rotation order, which the loop below sets
    // as rotateOrder.
    const char* const words[] = {"xyz", "yzx", "zxy", "xzy", "yxz", "zyx"};
    std::vector<Node*> nodes;
    for (int order = 0; order < 6; ++order)
    {
        const std::string word = words[order];
        // An odd group hangs under the lower joint of the group before it, the last node pushed,
        // so errors in a parent would also show in six levels of nodes.
        Node& group = AddTransform("group_" + word, order % 2 != 0 ? nodes.back() : nullptr);
        group.Set("shear", {0.2, -0.1, 0.3}).Set("scalePivot", {1, -2, 0.5}).Set("rotatePivot", {-1, 0.5, 2});
        group.Set("scalePivotTranslate", {0.3, 0.2, 0.1}).Set("rotatePivotTranslate", {-0.4, 0.6, 0.2});
        Node& upper = AddJoint("upper_" + word, &group);
        // Compensation matters here because the upper joint is scaled unevenly. The last two
        // orders switch it off, so both settings are compared.
        Node& lower = AddJoint("lower_" + word, &upper).Set("segmentScaleCompensate", order < 4);
        upper.Set("jointOrient", Degrees(10, -50, 25));
        lower.Set("jointOrient", Degrees(-70, 15, 5));
        for (Node* node : {&group, &upper, &lower})
        {
            node->Set("translate", {1, -2, 0.5 * order}).Set("scale", {1.5, 0.5, 1.25});
            node->Set("rotate", Degrees(20, 35, -60)).Set("rotateAxis", Degrees(5, 10, 15)).Set("rotateOrder", order);
            nodes.push_back(node);
        }
    }

    Export("-anim=0;-remove_scale=0");
    // The loop variable is a std::string because "group_" + word would not compile with two plain
    // C strings.
    for (const std::string word : words)
        EXPECT_EQ(Field(Chunk("BONE", "group_" + word), "rotation_order"), word);
    // Text and binary must load to the same matrices, and without a message from the library.
    for (const std::string form : {"-ascii=1", "-ascii=0"})
    {
        Export("-anim=0;-remove_scale=0;" + form);
        const ZModel& model = Load();
        EXPECT_THAT(Log(), IsEmpty());
        for (Node* node : nodes)
            ExpectWorld(model, node->Name(), WorldMatrix(*node));
    }
}

TEST_F(Transforms, ACompactPoseIsTakenFromTheMatrixShearAndAll)
{
    std::vector<Node*> nodes;
    // Each node hangs under the one before it, so the node without shear stands between two that
    // have it.
    for (const MVector& shear : {MVector(0.2, -0.1, 0.3), MVector(0, 0, 0), MVector(-0.5, 0, 0.25)})
    {
        Node& node = AddTransform("node" + std::to_string(nodes.size()), nodes.empty() ? nullptr : nodes.back());
        node.Set("translate", {1, -2, 0.5})
            .Set("rotate", Degrees(20, 35, -60))
            .Set("rotateOrder", MEulerRotation::kYXZ);
        // The negative z mirrors the node. A matrix does not tell which axis was mirrored, so the
        // test compares world matrices and not the scale and rotation fields.
        node.Set("scale", {1.5, 0.5, -1.25}).Set("shear", shear).Set("rotatePivot", {-1, 0.5, 2});
        nodes.push_back(&node.Set("scalePivot", {1, -2, 0.5}).Set("rotateAxis", Degrees(5, 10, 15)));
    }

    Export("-anim=0;-remove_scale=0;-compact=1");
    // Splitting a matrix leaves rounding remainders, which must not appear as a tiny shear in the
    // text.
    EXPECT_EQ(Field(Chunk("BONE", "node1"), "shearing"), "0 0 0");
    const ZModel& model = Load();
    for (Node* node : nodes)
        ExpectWorld(model, node->Name(), WorldMatrix(*node));
}

TEST_F(Transforms, ACompactJointIsNotCompensatedTwice)
{
    // The knee undoes the hip's scale for its own axes but not for its place: it stands at x = 2
    // with axes of length 1. Compensated twice, the axes would shrink to 0.5.
    Node& knee = AddJoint("knee", &AddJoint("hip").Set("scale", {2, 2, 2})).Set("translate", {1, 0, 0});
    Export("-anim=0;-remove_scale=0;-compact=1");
    ExpectWorld(Load(), "knee", WorldMatrix(knee));

    // Without compacting, the pose excludes the compensation, so the flag has to ask the library
    // for it.
    Export("-anim=0;-remove_scale=0");
    for (const char* name : {"hip", "knee"})
        EXPECT_EQ(Field(Chunk("JOINT", name), "segment_scale_compensate"), "1");
}

TEST_F(Transforms, TheOptionsDecideWhereScaleAndPivotsGo)
{
    Node& parent = AddTransform("parent").Set("scale", {2, 4, 8});
    Node& child = AddTransform("child", &parent).Set("translate", {1, 1, 1}).Set("scale", {3, 3, 3});
    // Its box in the parent's space runs from (-4, -2, -2) to (2, 4, 4).
    AddNode("locator", "mark", &child.Set("scalePivot", {1, 0, 0}));

    const struct
    {
        // The strings are pieces of the chunk. The last one holds the final two rows of the bind
        // pose matrix, pinned to the end of the matrix by the rotation_order line after it.
        std::string options, pivot, bounds, scale, translate, lastRows;
    } cases[] = {
        {"-compact=0;-remove_scale=0", "10 0 0", "-40 -20 -20\n\tmax_bound\t20 40 40", "3 3 3", "10 10 10",
         "0 0 3 0\n\t\t-10 10 10 1"},
        // The scale about the pivot moves the origin by (-2, 0, 0), which the translation keeps once the scale is gone.
        {"-compact=0;-remove_scale=1", "20 0 0", "-80 -80 -160\n\tmax_bound\t40 160 320", "1 1 1", "-20 40 80",
         "0 0 1 0\n\t\t-20 40 80 1"},
        {"-compact=1;-remove_scale=0", "0 0 0", "-40 -20 -20\n\tmax_bound\t20 40 40", "3 3 3", "-10 10 10",
         "0 0 3 0\n\t\t-10 10 10 1"},
        {"-compact=1;-remove_scale=1", "0 0 0", "-80 -80 -160\n\tmax_bound\t40 160 320", "1 1 1", "-20 40 80",
         "0 0 1 0\n\t\t-20 40 80 1"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.options);
        // The scaling factor applies in each case, and with the scale removed the parent's 2, 4
        // and 8 come on top: the pivot is 1 * 2 * 10 = 20 and the lowest z is -2 * 8 * 10 = -160.
        // The child's own 3 does not enter the pivot. A compact pose has no pivot, so the
        // translation carries its effect from the start.
        Export("-anim=0;-scaling_factor=10;" + c.options);
        const std::string chunk = Chunk("BONE", "child");
        EXPECT_THAT(chunk, HasSubstr("\tscale_pivot\t" + c.pivot + '\n'));
        EXPECT_THAT(chunk, HasSubstr("\tmin_bound\t" + c.bounds + '\n'));
        EXPECT_THAT(chunk, HasSubstr("\tscale\t" + c.scale + "\n\ttranslate\t" + c.translate + '\n'));
        EXPECT_THAT(chunk, HasSubstr(c.lastRows + "\n\trotation_order"));
    }
}

TEST_F(Transforms, ARotationTakenFromAMatrixIsFreeOfScaleEvenOfZero)
{
    std::vector<Node*> nodes;
    // With one axis scaled to zero, the other two still determine the rotation. With two or three
    // gone, the matrix no longer holds it.
    for (const MVector& scale : {MVector(2, 3, 4), MVector(0, 3, 4), MVector(2, 0, 0), MVector(0, 0, 0)})
    {
        Node& node = AddTransform("node" + std::to_string(nodes.size())).Set("rotate", Degrees(20, 40, 90));
        nodes.push_back(&node.Set("scale", scale));
    }
    nodes.push_back(&AddTransform("loose").Set("rotate", Degrees(20, 40, 90)).Set("scale", {2, 3, 4}));
    nodes.back()->Set("inheritsTransform", false);

    for (const std::string compact : {"-compact=0", "-compact=1"})
    {
        SCOPED_TRACE(compact);
        Export("-anim=0;-remove_scale=0;" + compact);
        const ZModel& scaled = Load();
        for (Node* node : nodes)
            ExpectWorld(scaled, node->Name(), WorldMatrix(*node));

        Export("-anim=0;-remove_scale=1;" + compact);
        // For the nodes that lost two or three axes, only the absence of nan is required; the loop
        // below checks a rotation where one can be recovered.
        for (Node* node : nodes)
            EXPECT_THAT(Chunk("BONE", node->Name()), Not(HasSubstr("nan")));
        const ZModel& unscaled = Load();
        // These are roots without a translation, so once the scale is gone the world matrix is the
        // bare rotation.
        for (const char* name : {"node0", "node1", "loose"})
            ExpectWorld(unscaled, name, Rotation(GetNode(name)).asMatrix());
    }
}

TEST_F(Transforms, OneThatDoesNotInheritKeepsItsPlaceInTheWorld)
{
    Node& parent = AddTransform("parent").Set("translate", {1, 2, 3}).Set("rotate", Degrees(10, 20, 30));
    // An even scale can be undone below a rotation without leaving a shear, for which version 3
    // has no line.
    parent.Set("scale", {2, 2, 2});
    Node& loose = AddTransform("loose", &parent).Set("translate", {1, 0, 0}).Set("rotate", Degrees(0, 40, 0));
    Node& leaf = AddTransform("leaf", &loose.Set("inheritsTransform", false)).Set("translate", {0, 1, 0});
    // This branch has shear and pivot translations, and its joint does not inherit either. It is
    // therefore compared only in the full layout, just below.
    Node& twisted = AddTransform("twisted", &parent).Set("shear", {0.2, 0, 0}).Set("inheritsTransform", false);
    twisted.Set("scalePivot", {1, -2, 0.5}).Set("rotatePivot", {-1, 0.5, 2}).Set("rotate", Degrees(0, 40, 0));
    twisted.Set("scalePivotTranslate", {0.3, 0.2, 0.1}).Set("rotatePivotTranslate", {-0.4, 0.6, 0.2});
    Node& bent = AddJoint("bent", &twisted).Set("jointOrient", Degrees(10, 20, 30)).Set("inheritsTransform", false);
    Node& tip = AddTransform("tip", &bent.Set("translate", {1, 2, 3})).Set("translate", {1, 0, 0});

    // The tip inherits from a joint that does not, so it is right only if the joint's own world
    // matrix is.
    Export("-anim=0;-remove_scale=0");
    const ZModel& model = Load();
    for (Node* node : {&twisted, &bent, &tip})
        ExpectWorld(model, node->Name(), WorldMatrix(*node));

    for (const std::string compact : {"-compact=0", "-compact=1"})
    {
        SCOPED_TRACE(compact);
        // Version 3 cannot say that a transform does not inherit.
        for (const std::string version : {"-zvk_version=3", "-zvk_version=4"})
        {
            Export("-anim=0;-remove_scale=0;" + version + ';' + compact);
            const ZModel& model = Load();
            for (Node* node : {&parent, &loose, &leaf})
                ExpectWorld(model, node->Name(), WorldMatrix(*node));
        }

        // Without the scale of its parent, only its own turn and place are left.
        Export("-anim=0;-remove_scale=1;-scaling_factor=10;" + compact);
        // The parent's scale of 2 must not touch the place of a node that does not inherit: 1 * 10
        // = 10, not 20.
        EXPECT_THAT(Chunk("BONE", "loose"), HasSubstr("\tscale\t1 1 1\n\ttranslate\t10 0 0\n"));
        MMatrix placed = Rotation(loose).asMatrix();
        placed[3][0] = 10;
        ExpectWorld(Load(), "loose", placed);
    }
}

TEST_F(Transforms, AStudiosOwnTransformKeepsTheBodyUnderItsHeader)
{
    // The type derives from the host's plug-in transform. The option file gives it the header
    // SOCKET and the transform's body, and the library must still find the node.
    DefineNodeType("socket", "pluginTransform");
    AddNode("socket", "hand");
    WriteOptionFile("NewNode { _type = 'socket', _header = 'SOCKET', _base = 'transform' }");
    Export("-anim=0");
    EXPECT_EQ(Field(Chunk("SOCKET", "hand"), "parent"), "0");
    EXPECT_NE(Load().FindNode("hand"), nullptr);
}

TEST_F(Transforms, WhatCannotBeReadStopsTheExport)
{
    // Joints are needed to reach the orientation query. The second one shows that the export ends
    // at the first failure, since its chunk must not follow.
    AddJoint("first");
    AddJoint("second");
    for (const char* call : {"MFnTransform::getScale", "MFnTransform::rotatePivot", "MFnDagNode::boundingBox",
                             "MFnTransform::getShear", "MFnTransform::isLimited", "MFnIkJoint::getOrientation"})
    {
        SCOPED_TRACE(call);
        // Each round expects exactly one error, so those of the round before have to go first.
        ClearMessages();
        FailCall(call, {"first"});
        EXPECT_FALSE(TryExport("-anim=0"));
        EXPECT_THAT(Errors(), SizeIs(1));
        EXPECT_THAT(Heads(), Not(Contains("JOINT second")));
    }
}

using JointOrientBake = ContextFixture;

TEST_F(JointOrientBake, FoldsAnOrientThatChangedSinceCollectionIntoTheRotation)
{
    Node& turned = AddJoint("turned").Set("rotate", Degrees(0, 40, 0)).Set("rotateAxis", Degrees(30, 0, 0));
    Node& nudged = AddJoint("nudged");
    options.selective = false;
    // Collection comes before the orients are changed, because the bake compares them with what
    // was there at that moment.
    context.CollectScene();
    turned.Set("jointOrient", Degrees(0, 0, 50));
    nudged.Set("jointOrient", Degrees(0, 0, 4));
    // Taken after the new orient is set and before the export, which edits the node in the scene
    // itself.
    const MMatrix before = LocalMatrix(turned);

    Written([&](ExportStream& out) { EXPECT_TRUE(ExportTransforms(out, context)); });
    // The sum is zero only if both are: the rotation has absorbed the axis as well as the orient,
    // and the matrix is unchanged.
    EXPECT_NEAR(turned.Vector("jointOrient").length() + turned.Vector("rotateAxis").length(), 0, 1e-9);
    EXPECT_TRUE(LocalMatrix(turned).isEquivalent(before));
    // A change of 4 degrees counts as none and is left alone, whereas 50 is folded in.
    EXPECT_EQ(nudged.Vector("jointOrient"), Degrees(0, 0, 4));
    // A quaternion and its negative are the same rotation, so the comparison has to ignore the
    // sign.
    EXPECT_TRUE(QuaternionsNearlyEqual({0, 0.6, 0, 0.8}, {0, -0.6, 0, -0.8}));
}

using GeometryLines = ContextFixture;

TEST_F(GeometryLines, PointsTakeTheScaleThatTheTransformsLose)
{
    Node& shape = AddShape("particle", "dust");
    // The points take the scale but not the rotation, which stays with the transform: (1, 1, 1)
    // becomes (2, 3, 4) * 10, unturned.
    ParentOf(shape).Set("scale", {2, 3, 4}).Set("rotate", Degrees(0, 0, 90));
    shape.Edit<Points>() = {{1, 1, 1}, {-1, 0, 0.5}};
    const auto points = [&] { return Written([&](ExportStream& out) { WritePoints(out, shape); }); };

    options.scalingFactor = 10;
    EXPECT_EQ(points(), "points 2\n\t20 30 40\n\t-20 0 20\n");
    options.removeScale = false;
    context.GetPoses().BeginFrame(false); // the poses of a moment hold the options they were taken under
    EXPECT_EQ(points(), "points 2\n\t10 10 10\n\t-10 0 5\n");

    FailCall("MItGeometry");
    // A failed iterator leaves no half-written block; even the line with the count is missing.
    EXPECT_EQ(points(), "");
    EXPECT_THAT(Errors(), SizeIs(1));
}

TEST_F(GeometryLines, TheQueueHoldsTheExportedDeformersOfThisShapeAlone)
{
    Node& shape = AddShape("mesh", "skin");
    Node& other = AddShape("mesh", "other");
    const auto deform = [&](const char* type, const char* name, Node& target) -> Node& {
        Node& deformer = AddNode(type, name);
        Deform(deformer, target);
        return deformer;
    };
    deform("cluster", "foreign", other);
    // This leads from the shape's own history to another mesh and its deformer. The walk must not
    // pass through it, or "foreign" would join the queue.
    Connect(other["outMesh"], deform("tweak", "tweak", shape)["input[0].inputGeometry"]);
    deform("cluster", "early", shape);
    deform("cluster", "unexported", shape);
    // A nonlinear deformer is listed under the id of its handle's shape, so "bend" itself needs
    // none.
    Connect(AddShape("deformBend", "handle")["deformerData"], deform("nonLinear", "bend", shape)["deformerData"]);
    deform("cluster", "late", shape);
    // The ids follow this order, from 1 for "early" to 5 for "tweak". "unexported" gets none and
    // is therefore skipped.
    for (const char* name : {"early", "handleShape", "late", "foreign", "tweak"})
        context.AcquireId(name);

    // After the count come the ids from the last deformer back to the first: late 3, the handle 2,
    // early 1. The tweak is left out although it has an id.
    EXPECT_EQ(Written([&](ExportStream& out) { WriteDeformerQueue(out, shape); }), "\tdeformer_queue 3 3 2 1\n");
}

} // namespace
} // namespace ZVK
