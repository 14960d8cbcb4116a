/*
 * Builds small constraint and IK rigs in the host scene, exports them and compares the written
 * chunks with literal text. Some files are also loaded back, which checks the links between nodes
 * as a reader resolves them. Ids in the expected text follow from the order in which nodes are
 * made, those of the fixture first. Chunk, Heads and Load look at the latest export, so a scene
 * changed in mid-test must be exported again. The ConstraintWriter test makes no export and calls
 * ExportConstraint directly.
 */
#include "exporter/ContextFixture.h"
#include "exporter/ExportFixture.h"
#include "writers/Constraints.h"

#include <ZVK/model/Model.h>
#include <ZVK/nodes/constraint/Constraint.h>
#include <ZVK/nodes/constraint/IkChain.h>
#include <ZVK/nodes/transform/Bone.h>

#include <host/Rigging.h>

namespace ZVK
{
namespace
{

using namespace host;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;

/// The driven transform has the id 1, and the targets 2 and 3.
class Constraints : public ExportFixture
{
protected:
    // The uneven scale shows up in the point constraint's offset: with a scaling factor of 2, 1 1
    // 1 becomes 2 4 6, each axis times its own scale and the factor.
    Node& m_driven = AddTransform("driven").Set("scale", {1, 2, 3});
    Node& m_cube = AddTransform("cube");
    Node& m_ball = AddTransform("ball");
};

TEST_F(Constraints, EachKindHasItsLinesAndOnlyDistancesAreScaled)
{
    const std::string vectors = "\taim_vector 1 0 0\n\tup_vector 0 1 0\n";
    // The type also names the node, and so the chunk that is looked up later.
    const struct
    {
        std::string type, keyword, lines;
    } cases[] = {
        {"aimConstraint", "AIM_CONSTRAINT", vectors + "\toffset 1 1 1\n"},
        {"orientConstraint", "ORIENT_CONSTRAINT", "\toffset 1 1 1\n"},
        {"scaleConstraint", "SCALE_CONSTRAINT", "\toffset 1 1 1\n"},
        {"pointConstraint", "POINT_CONSTRAINT", "\toffset 2 4 6\n"},
        {"parentConstraint", "PARENT_CONSTRAINT", ""},
        {"geometryConstraint", "GEOMETRY_CONSTRAINT", ""},
        {"normalConstraint", "NORMAL_CONSTRAINT", vectors},
        {"tangentConstraint", "TANGENT_CONSTRAINT", vectors},
    };
    for (const auto& c : cases)
    {
        Node& constraint = AddConstraint(c.type, c.type, m_driven);
        if (constraint.FindPlug("offset"))
            constraint.Set("offset", {1, 1, 1});
    }
    // These three are constraints in the scene, yet the export writes them as BONE chunks.
    for (const char* type : {"lookAt", "poleVectorConstraint", "constraint"})
        AddConstraint(type, type, m_driven);

    for (const std::string version : {"3", "4"})
    {
        Export("-anim=0;-scaling_factor=2;-zvk_version=" + version);
        for (const auto& c : cases)
            EXPECT_THAT(Chunk(c.keyword, c.type), EndsWith("\t}\n\taffected 1\n\tnum_targets 0\n" + c.lines + "}\n"));
        EXPECT_THAT(Heads(), testing::IsSupersetOf({"BONE lookAt", "BONE poleVectorConstraint", "BONE constraint"}));
        const ZModel& model = Load();
        for (const auto& c : cases)
            EXPECT_NE(dynamic_cast<const ZConstraint*>(model.FindNode(c.type)), nullptr) << c.type;
    }

    Export("-anim=0;-constraints=0");
    EXPECT_THAT(Heads(), Contains("BONE aimConstraint"));
}

// The logical index goes into the weight's name, cubeW1 and ballW4, while the lines themselves
// follow each other without the gap.
TEST_F(Constraints, TargetsAfterAGapKeepTheirLogicalIndex)
{
    Node& constraint = AddConstraint("parentConstraint", "follow", m_driven);
    AddTarget(constraint, m_cube, 0.25, 1);
    AddTarget(constraint, m_ball, 0.75, 4);
    // An element with a weight but no connected target does not count: num_targets stays 2.
    constraint.Set("target[5].targetWeight", 1);
    Export("-anim=0");
    EXPECT_THAT(Chunk("PARENT_CONSTRAINT", "follow"),
                EndsWith("\taffected 1\n\tnum_targets 2\n\t\t2 cubeW1 0.25\n\t\t3 ballW4 0.75\n}\n"));

    Export("-anim=0;-ascii=0");
    const ZModel& model = Load();
    const auto* loaded = dynamic_cast<const ZConstraint*>(model.FindNode("follow"));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->GetConstrained(), model.FindNode("driven"));
    // Loaded targets go by position: the ball is number 1 although its logical index is 4.
    EXPECT_EQ(loaded->GetTarget(1), model.FindNode("ball"));
}

TEST_F(Constraints, OneThatDrivesNothingOrHidesItsTargetsIsReportedAndWritten)
{
    // Made as a bare node, it has nothing to drive: affected is 0, and the warning carries the
    // command that selects the node.
    AddTarget(AddNode("parentConstraint", "idle"), m_cube);
    Export("-anim=0");
    EXPECT_THAT(Chunk("PARENT_CONSTRAINT", "idle"), EndsWith("\taffected 0\n\tnum_targets 1\n\t\t2 cubeW0 1\n}\n"));
    EXPECT_THAT(Warnings(), ElementsAre(AllOf(StartsWith("the constraint node \"idle\" does not affect any"),
                                              EndsWith("hypergraph\n\n\t\tselect -r \"idle\"\n\n"))));

    // With its elements unreadable the constraint loses its target lines and an error is raised,
    // but the chunk is still closed properly.
    FailCall("MPlug::elementByPhysicalIndex", {"idle"});
    Export("-anim=0");
    EXPECT_THAT(Chunk("PARENT_CONSTRAINT", "idle"), EndsWith("\taffected 0\n\tnum_targets 0\n}\n"));
    EXPECT_THAT(Errors(), Not(IsEmpty()));
}

using ConstraintWriter = ContextFixture;

TEST_F(ConstraintWriter, AlsoKnowsTheKindsThatThePassWritesAsBonesAndShapesAsTargets)
{
    Node& driven = AddTransform("driven");
    Node& lookAt = AddConstraint("lookAt", "look", driven).Set("offset", {1, 2, 3}).Set("db", 4).Set("tws", 0.5);
    Node& pole = AddConstraint("poleVectorConstraint", "pole", driven).Set("offset", {1, 2, 3});
    Connect(AddTransform("space").Set("translate", {7, 8, 9})["matrix"], pole["pivotSpace"]);
    Node& stick = AddConstraint("geometryConstraint", "stick", driven);
    AddTarget(stick, AddShape("mesh", "floor"));
    // The target line needs an id for the shape. No pass hands out ids here, so it gets the first
    // one by hand, hence the 1 before floorShapeW0.
    context.AcquireId("floorShape");
    // The factor doubles the pole's offset only. The offset and distance of the lookAt and the
    // translation in pivot_space keep their numbers.
    options.scalingFactor = 2;
    const auto chunk = [&](const Node& node) {
        return Written([&](ExportStream& out) { ExportConstraint(out, node, context); });
    };

    EXPECT_THAT(chunk(lookAt), AllOf(StartsWith("LOOK_AT_CONSTRAINT look\n"),
                                     EndsWith("\tnum_targets 0\n\taim_vector 1 0 0\n\tup_vector 0 1 0\n\toffset 1 2 3\n"
                                              "\tdistance_between 4\n\ttwist 0.5\n}\n")));
    EXPECT_THAT(chunk(pole), AllOf(StartsWith("POLE_VECTOR_CONSTRAINT pole\n"),
                                   EndsWith("\tnum_targets 0\n\toffset 2 4 6\n\tpivot_space\n"
                                            "\t\t1 0 0 0\n\t\t0 1 0 0\n\t\t0 0 1 0\n\t\t7 8 9 1\n}\n")));
    EXPECT_THAT(chunk(stick), EndsWith("\t\t1 floorShapeW0 1\n}\n"));
    EXPECT_EQ(chunk(driven), "");
}

/// The joints have the ids 1 to 4, the effector 5 and the handle 6.
class IkChains : public ExportFixture
{
protected:
    // The tail is made before the knee, so the leg's joints are 1, 3 and 4. A chain written as a
    // plain range of ids would show up by its 2.
    Node& m_hip = AddJoint("hip");
    Node& m_tail = AddJoint("tail", &m_hip);
    Node& m_knee = AddJoint("knee", &m_hip);
    Node& m_ankle = AddJoint("ankle", &m_knee);
    Node& m_handle = AddIkHandle("leg", m_hip, m_ankle);
};

TEST_F(IkChains, AChunkHoldsTheSettingsThePoleTargetAndTheJoints)
{
    m_handle.Set("priority", 2).Set("weight", 0.5).Set("poWeight", 0.25).Set("stickiness", 1);
    // The aim is built first and gets the id 7, the pole vector 8 and the chain 9. So
    // pole_constraint names the target and not the constraint.
    AddPoleVector("pole", m_handle, AddTransform("aim")).Set("constraintTranslate", {1, 2, 3});
    Export("-anim=0;-scaling_factor=2");
    EXPECT_EQ(Chunk("IK_CHAIN", "legChain"),
              "IK_CHAIN legChain\n{\n\tid 9\n\thandle 6\n\tpriority 2\n\tmax_iterations 100\n\tweight 0.5\n"
              "\tpoweight 0.25\n\ttolerance 1e-05\n\tstickiness 1\n\tpole_vector 1 2 3\n\tpole_constraint 7\n"
              "\tchain 3\n\n\t\t1 3 4 \n}\n");

    Export("-anim=0;-ascii=0");
    const ZModel& model = Load();
    const auto* chain = dynamic_cast<const ZIkChain*>(model.FindNode("legChain"));
    ASSERT_NE(chain, nullptr);
    EXPECT_EQ(chain->GetHandle(), model.FindNode("leg"));

    EXPECT_THAT(Export("-anim=0;-ik=0"), Not(HasSubstr("IK_CHAIN")));
}

TEST_F(IkChains, UnusualRigsStillGetTheirChunk)
{
    const auto chunk = [&] {
        Export("-anim=0");
        return Chunk("IK_CHAIN", "legChain");
    };
    AddPoleVector("pole", m_handle, m_tail);
    EXPECT_EQ(Field(chunk(), "pole_constraint"), "0") << "a joint is no pole target";

    // Without this connection the ankle is no longer found as the end, and the effector's own id 5
    // takes the place of 4.
    Disconnect(GetNode("legEffector")["translateX"]);
    EXPECT_THAT(chunk(), EndsWith("\tchain 3\n\n\t\t1 3 5 \n}\n")) << "the effector is the end";

    // The tail is a leaf beside the knee, so no path leads from it down to the end. That gives an
    // empty chain, not an error.
    Disconnect(m_handle["startJoint"]);
    Connect(m_tail["message"], m_handle["startJoint"]);
    EXPECT_THAT(chunk(), EndsWith("\tchain 0\n\n\t\t\n}\n")) << "the end is not below the start";
    EXPECT_THAT(Errors(), IsEmpty());

    // The iteration limit comes from the solver; without one it is 0 and a single error is raised.
    Disconnect(m_handle["ikSolver"]);
    EXPECT_EQ(Field(chunk(), "max_iterations"), "0");
    EXPECT_THAT(Errors(), SizeIs(1));
}

TEST_F(IkChains, HandlesOfOneNameHaveChainsWithIdsOfTheirOwn)
{
    // The new transform, effector and handle take the ids 7 to 9, which leaves 10 and 11 for the
    // chains. The parent's path keeps their names apart.
    AddIkHandle("leg", m_hip, m_tail, &AddTransform("other"));
    Export("-anim=0");
    EXPECT_EQ(Field(Chunk("IK_CHAIN", "|legChain"), "id"), "10");
    EXPECT_EQ(Field(Chunk("IK_CHAIN", "other|legChain"), "id"), "11");
}

TEST_F(IkChains, ThoseOfASelectionSurviveTheBinaryForm)
{
    Node& second = AddIkHandle("wag", m_hip, m_tail);
    Select({m_hip, m_tail, m_knee, m_ankle, m_handle, second});
    ExportSelection("-anim=0;-ascii=0");
    const ZModel& model = Load();
    EXPECT_THAT(Log(), IsEmpty());
    for (const char* name : {"legChain", "wagChain"})
        EXPECT_NE(model.FindNode(name), nullptr) << name;
}

} // namespace
} // namespace ZVK
