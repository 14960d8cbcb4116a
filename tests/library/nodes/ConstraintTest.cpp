/*
 * Loads, edits and saves the constraint nodes and the IK chain, and compares bytes, property
 * tables and default text. The edits show two ways in with different strictness: property calls
 * filter some unsuitable entries out of a list, while the direct setters refuse the list as a
 * whole. Refused calls leave the earlier state in place, which later checks in the same test rely
 * on. Node deaths then show which links and list entries are dropped and which ids without a node
 * are kept.
 */
#include "library/LibraryTest.h"

#include <ZVK/nodes/constraint/AimConstraint.h>
#include <ZVK/nodes/constraint/IkChain.h>
#include <ZVK/nodes/constraint/ParentConstraint.h>
#include <ZVK/nodes/constraint/PoleVectorConstraint.h>
#include <ZVK/nodes/geometry/Locator.h>

namespace ZVK
{
namespace
{

using testing::ElementsAre;
using testing::EndsWith;
using Constraints = LibraryTest;
using IkChain = LibraryTest;

TEST_F(Constraints, BinaryLayouts)
{
    const auto constraint = [](u32 type, const std::string& name, u32 id, std::initializer_list<float> own) {
        Bytes body;
        // Behind the bone part come the constrained bone's id 3, a count and the two target ids,
        // then weights and names, each with a count of its own. The floats of the particular type
        // go last.
        body.Raw(DefaultBoneBytes()).U32({3, 2, 4, 5, 2}).F32({0.25f, 0.75f}).U32({2}).Text("left").Text("right");
        return BinaryNode(type, name, id, body.F32(own));
    };
    // In the chain's chunk the priority is -2, written as an unsigned word, and of the three chain
    // ids 99 belongs to no node.
    const std::string chunks[] = {
        constraint(92, "aim", 1, {1, 2, 3, 4, 5, 6, 7, 8, 9}),
        constraint(93, "geometry", 2, {}),
        constraint(171, "look", 3, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}),
        constraint(94, "normal", 4, {1, 2, 3, 4, 5, 6}),
        constraint(95, "orient", 5, {7, 8, 9}),
        constraint(96, "parent", 6, {}),
        constraint(97, "point", 7, {7, 8, 9}),
        constraint(172, "pole", 8, {7, 8, 9, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}),
        constraint(98, "scale", 9, {7, 8, 9}),
        constraint(99, "tangent", 10, {1, 2, 3, 4, 5, 6}),
        BinaryNode(23, "arm", 11,
                   Bytes().U32({7, 0xFFFFFFFE, 50}).F32({0.5f, 0.25f, 0.125f, 2, 3, 4, 5}).U32({8, 3, 1, 99, 2})),
    };
    ASSERT_EQ(Load(ReadFixture("constraints")), kSuccess);
    const std::string saved = SaveBinary();
    // Each chunk is looked up anywhere in the file, so the saving order is not tested here. The
    // loop variable is a reference so that its distance from the array's start gives the chunk's
    // number.
    for (const std::string& chunk : chunks)
        EXPECT_NE(saved.find(chunk), std::string::npos) << "chunk " << &chunk - chunks;
}

TEST_F(Constraints, PropertyTables)
{
    // The tables build on one another: each type starts with these three rows, and most add an
    // offset or axes.
    const std::string base = "weights 11 1, targets 14 4 86, constrained 9 0 86";
    const std::string aim = base + ", offset 5 1, aim_vector 5 0, up_vector 5 0";
    const std::string axes = base + ", aim_vector 5 0, up_vector 5 0";
    const std::string offset = base + ", offset 5 1";
    const std::pair<u32, std::string> tables[] = {
        {92, aim},    {171, aim + ", distance_between 2 1, twist 2 1"},
        {93, base},   {96, base},
        {94, axes},   {99, axes},
        {95, offset}, {98, offset},
        {97, offset}, {172, offset + ", pivot_space 6 0"},
    };
    for (const auto& [type, table] : tables)
        EXPECT_EQ(PropertyRows(*model.CreateNode(type), 56), table) << type;
    EXPECT_EQ(PropertyRows(Create<ZIkChain>(), 1),
              "chain 14 4 86, handle 9 0 86, priority 3 0, max_iterations 4 0, weight 2 0, poweight 2 0, "
              "tolerance 2 0, stickiness 2 0, pole_vector 5 0, pole_constraint 9 0 86");
}

TEST_F(Constraints, Defaults)
{
    // The text form writes the offset behind the two vectors, although the property table lists it
    // ahead of them.
    EXPECT_THAT(TextBody(Create<ZAimConstraint>()),
                EndsWith("\taffected 0\n\tnum_targets 0\n\taim_vector 1 0 0\n\tup_vector 0 1 0\n\toffset 0 0 0\n"));
    EXPECT_EQ(Create<ZPoleVectorConstraint>().GetPivotSpace(), ZMatrix());
    EXPECT_EQ(TextBody(Create<ZIkChain>()),
              "\thandle 0\n\tpriority 1\n\tmax_iterations 2147483647\n\tweight 1\tpoweight 1\ttolerance 1e-05"
              "\tstickiness 0\tpole_vector 0 0 0\n\tpole_constraint 0\tchain 0\n\t\t\n");
}

TEST_F(Constraints, TargetsKeepTheirWeightsAndNames)
{
    ASSERT_EQ(Load(ReadFixture("constraints")), kSuccess);
    auto& constraint = Get<ZConstraint>(1);
    ZModel other;
    // Four refusals: a null target, a bone of another model, three weights for two targets, and
    // index 2 where 0 and 1 exist. The wrong weight count is the one that reports an error.
    EXPECT_FALSE(constraint.SetTargets({&Get(5), nullptr}));
    EXPECT_FALSE(SetProperty(constraint, "targets", ZArray<ZBase*>{other.CreateNode<ZBone>()}));
    EXPECT_FALSE(SetProperty(constraint, "weights", ZArray<float>{1, 2, 3}));
    EXPECT_FALSE(constraint.SetWeight(2, 1));
    EXPECT_THAT(errors, ElementsAre("Number of target weights is not equal to the number of targets - aim.weights"));

    // The property skips the null and the IK chain, which is no bone. Both entries for 5 take over
    // its old weight 0.75 and name "right", while the new target 6 starts with weight 0 and its
    // node's name.
    EXPECT_TRUE(SetProperty(constraint, "targets", ZArray<ZBase*>{&Get(5), nullptr, &Get(11), &Get(6), &Get(5)}));
    EXPECT_THAT(GetProperty<ZArray<ZBase*>>(constraint, "targets"), ElementsAre(&Get(5), &Get(6), &Get(5)));
    EXPECT_THAT(constraint.GetWeights(), ElementsAre(0.75f, 0, 0.75f));
    EXPECT_THAT(constraint.GetTargetNames(), ElementsAre("right", "parent", "right"));

    // The death of 5 removes both of its entries, unlike in an object set, where one goes. The
    // death of 3 clears the constrained bone.
    EXPECT_TRUE(constraint.NodeDeath(5));
    EXPECT_TRUE(constraint.NodeDeath(3));
    EXPECT_THAT(TextBody(constraint), testing::HasSubstr("\taffected 0\n\tnum_targets 1\n\t\t6 parent 0\n"));
}

TEST_F(Constraints, OnlyABoneIsConstrained)
{
    auto& constraint = Create<ZParentConstraint>();
    ZBase* const bone = &Create<ZBone>();
    EXPECT_TRUE(SetProperty(constraint, "constrained", bone));
    // Null is refused through the property, but the direct setter accepts it below as the way to
    // release the bone.
    EXPECT_FALSE(SetProperty<ZBase*>(constraint, "constrained", nullptr));
    EXPECT_FALSE(constraint.SetConstrained(&Create<ZLocator>()));
    ZModel other;
    EXPECT_FALSE(constraint.SetConstrained(other.CreateNode<ZBone>()));
    EXPECT_EQ(constraint.GetConstrained(), bone);
    EXPECT_TRUE(constraint.SetConstrained(nullptr));
    EXPECT_EQ(constraint.GetConstrained(), nullptr);
}

TEST_F(Constraints, BinaryListsThatDisagreeFollowTheIds)
{
    // Two target ids come with one weight and no names. The ids decide the length: the missing
    // weight becomes 0 and the names empty, and the text saved from this must be complete enough
    // to load.
    const std::string body = Bytes().Raw(DefaultBoneBytes()).U32({0, 2, 4, 5, 1}).F32({0.5f}).U32({0});
    ASSERT_EQ(Load(BinaryFile(BinaryNode(96, "parent", 1, body))), kSuccess);
    ASSERT_EQ(Load(SaveText()), kSuccess);
    EXPECT_THAT(Get<ZConstraint>(1).GetWeights(), ElementsAre(0.5f, 0));
    EXPECT_THAT(Get<ZConstraint>(1).GetTargetNames(), ElementsAre("", ""));
}

TEST_F(IkChain, TakesOnlyALineOfDescent)
{
    auto& chain = Create<ZIkChain>();
    auto& root = Create<ZBone>();
    auto& elbow = Create<ZBone>();
    auto& wrist = Create<ZBone>();
    root.AddChild(&elbow);
    elbow.AddChild(&wrist);

    // The chain node itself and the null are filtered out first, and what remains runs from parent
    // to child.
    EXPECT_TRUE(SetProperty(chain, "chain", ZArray<ZBase*>{&root, &chain, &elbow, nullptr, &wrist}));
    // The wrist is a grandchild of the root, so leaving out the elbow breaks the line and the
    // chain set before stays.
    EXPECT_FALSE(SetProperty(chain, "chain", ZArray<ZBase*>{&root, &wrist}));
    // The direct setter does not filter, so a null makes it refuse the list.
    EXPECT_FALSE(chain.SetChain({nullptr, &root}));
    ZModel other;
    EXPECT_FALSE(chain.SetChain({other.CreateNode<ZBone>()}));
    EXPECT_THAT(GetProperty<ZArray<ZBase*>>(chain, "chain"), ElementsAre(&root, &elbow, &wrist));
    EXPECT_TRUE(chain.SetChain({}));
    EXPECT_TRUE(GetProperty<ZArray<ZBase*>>(chain, "chain").Empty());
}

TEST_F(IkChain, LinksToBonesAndOutlivesThem)
{
    ASSERT_EQ(Load(ReadFixture("constraints")), kSuccess);
    auto& chain = Get<ZIkChain>(11);
    ZModel other;
    // A handle has to be a bone of the same model. The constraints pass as bones, which is why 7
    // and 8 can serve as handle and pole constraint.
    EXPECT_FALSE(SetProperty<ZBase*>(chain, "handle", &chain));
    EXPECT_FALSE(chain.SetPoleConstraint(other.CreateNode<ZBone>()));
    EXPECT_EQ(chain.GetHandle(), &Get(7));
    EXPECT_EQ(chain.GetPoleConstraint(), &Get(8));
    EXPECT_THAT(GetProperty<ZArray<ZBase*>>(chain, "chain"), ElementsAre(&Get(1), &Get(2)));

    // Removes one node from each kind of link: the chain list, the handle and the pole constraint.
    for (const u32 id : {1u, 7u, 8u})
        EXPECT_TRUE(chain.NodeDeath(id));
    EXPECT_EQ(chain.GetHandle(), nullptr);
    // Id 99 has no node and was missing from the property, yet it is still counted and written, so
    // saving does not lose it.
    EXPECT_THAT(TextBody(chain), EndsWith("\tpole_constraint 0\tchain 2\n\t\t99 2 \n"));
}

} // namespace
} // namespace ZVK
