/*
 * Checks bones and joints: their text and binary forms, the way matrices pass from parent to
 * child, the links that may be made, and what copies, deletions and failed loads do to children
 * and instances. Many tests build a small file by swapping one fragment of the default bone text,
 * or by cutting the end off the default bone bytes, then load it and read the model back. Others
 * load the fixture "core", where bone 4 is the root, joint 5 is its child, and shapes 2 and 3 are
 * placed by the root.
 */
#include "library/LibraryTest.h"

#include <ZVK/model/Instance.h>
#include <ZVK/nodes/geometry/Locator.h>
#include <ZVK/nodes/transform/Joint.h>

#include <bit>

namespace ZVK
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// Helpers that build bone text and read back links. Children are compared by id, so the expected
// lists can be written as numbers.
class Bones : public LibraryTest
{
protected:
    // Changes the first match only. The fragment must occur in the text: if it does not, find
    // returns npos and replace throws std::out_of_range, so a mistyped fragment cannot pass
    // unnoticed.
    static std::string Replaced(std::string text, const std::string& from, const std::string& to)
    {
        return text.replace(text.find(from), from.size(), to);
    }

    static std::string BoneWith(const char* name, u32 id, const std::string& from, const std::string& to)
    {
        return TextNode("BONE", name, id, Replaced(DefaultBoneText(), from, to));
    }

    static ZArray<u32> ChildIds(const ZBone& bone)
    {
        ZArray<ZBone*> children;
        bone.GetChildren(children);
        return IdsOf(children);
    }

    template <class Node>
    static ZArray<ZInstance*> InstancesOf(const Node& node)
    {
        ZArray<ZInstance*> instances;
        node.GetInstances(instances);
        return instances;
    }
};

TEST_F(Bones, BinaryLayout)
{
    // Both patterns are NaN and differ only in the sign bit. NaN equals nothing, itself included,
    // so the test compares the saved bytes and not float values.
    const float noMinimum = std::bit_cast<float>(0xFFFFFFFF);
    const float noMaximum = std::bit_cast<float>(0x7FFFFFFF);
    Bytes root;
    root.F32({0, 0, 1, 0, 10, 20, 30, 2, 3, 4}).U8(0).F32({1, 0, 0, 0, 1, 0, -1, -2, -3, 4, 5, 6});
    root.F32({1, 0, 0, 0, 0, 1, 0, 0}).F32({-2, 0, 0, 0, -3, 3, 0, 0, 0, 0, -4, 0, 11.5, 20, 29.75, 1});
    root.U32({4}).U8(0).F32({1, 0, 0, 0, 0, 0.25, 0.5, 0, 0});
    // Pairs of minimum and maximum for X, Y and Z of translation, then rotation, then scale. The
    // third pair has no maximum and the fourth no minimum, so translation Z and rotation X are
    // each limited on one side only.
    root.F32({-1, 1, -2, 2, -3, noMaximum, noMinimum, 4, -5, 5, -6, 6, -7, 7, -8, 8, -9, 9});
    // Parent 0, one child with id 5, then two instances: "body" of shape 3, which has a material
    // group, and "marker" of shape 2, which has none.
    root.U32({0, 1, 5, 2}).Text("body").U32({3}).U8(1).U32({1, 0, 2, 0, 1}).Text("marker").U32({2}).U8(0).U32({0});

    ASSERT_EQ(Load(ReadFixture("core")), kSuccess);
    EXPECT_THAT(SaveBinary(), HasSubstr(BinaryNode(86, "root", 4, root)));
}

TEST_F(Bones, Version3LeavesTheLaterFieldsAtTheirDefaults)
{
    const std::string instance = "\t\tINSTANCE a {\n\t\t\tobject_id 1\n";
    const std::string locator = TextNode("LOCATOR", "a", 1, "");
    // The first closing brace in the bone text ends its list of instances, so the new instance
    // lands inside that list.
    const std::string text = Replaced(DefaultBoneText(3), "\t}\n", instance + "\t\t}\n\t}\n");
    ASSERT_EQ(Load(TextFile(locator + TextNode("JOINT", "j", 2, text), 3)), kSuccess);
    // Neither num_uv_sets nor segment_scale_compensate was in the version 3 text. Saving writes
    // both, with the defaults 0 and 1.
    EXPECT_EQ(TextBody(Get(2)), Replaced(DefaultBoneText(), "\t}\n", instance + "\t\t\tnum_uv_sets 0\n\t\t}\n\t}\n") +
                                    "\tsegment_scale_compensate 1\n");

    ASSERT_EQ(Load(BinaryFile(BinaryNode(87, "j", 2, DefaultBoneBytes(3)), 3)), kSuccess);
    // The extra byte at the end is segment_scale_compensate, which a joint writes after the fields
    // it shares with a bone.
    EXPECT_EQ(SaveBinary(), BinaryFile(BinaryNode(87, "j", 2, DefaultBoneBytes() + '\1')));
}

TEST_F(Bones, RotateOrderGoesByTwoLetters)
{
    // Case does not matter and a third letter is not needed. A lone "y" gives 3 and not the 2 of
    // "yx", and an unknown word gives 0, the order of the default "xyz".
    const std::pair<const char*, u32> cases[] = {{"XZ", 1}, {"yxz", 2}, {"y", 3}, {"zxy", 4}, {"Zy", 5}, {"q", 0}};
    for (const auto& [word, order] : cases)
    {
        ASSERT_EQ(Load(TextFile(BoneWith("a", 1, "xyz", word))), kSuccess);
        EXPECT_EQ(Get<ZBone>(1).GetRotateOrder(), order) << word;
    }
}

TEST_F(Bones, PropertyIdsAreThoseOfTheFormat)
{
    std::string table = "rotation 10 1, scale 5 1, translate 5 1, visible 1 1, joint_orient 10 0, "
                        "rotation_orient 10 0, rotate_pivot 5 0, scale_pivot 5 0, min_bound 5 2, max_bound 5 2, "
                        "local 6 2, world 6 2, inverse 6 2, inverse_transpose 6 2, children 14 4 86, parent 9 2 86, "
                        "shearing 5 1, inherits_transform 1 0, rotate_order 4 0";
    // From id 20: the read-only flags of the limits, then the limits. Each group runs minima, then maxima, each of
    // translation, scale and rotation. The slot of a limit counts scale, rotation, translation, and in each X, Y, Z
    // with the maximum first.
    struct Limit
    {
        u32 id;
        u32 slot;
    };
    // Filled in id order, so the id of the next limit is 38 plus the number already there: 19
    // properties and 18 flags come before the first.
    std::vector<Limit> limits;
    for (const bool isFlag : {true, false})
        for (const char* end : {"min", "max"})
            for (const auto& [channel, firstSlot] : {std::pair{"translate", 12u}, {"scale", 0u}, {"rotate", 6u}})
                for (const char axis : {'X', 'Y', 'Z'})
                {
                    table += std::string(", ") + (isFlag ? "has_" : "") + end + '_' + channel + axis + "_limit " +
                             (isFlag ? "1 2" : "2 0");
                    // For example, min_translateY is 12 + 2 * 1 + 1 = 15, and max_rotateX is 6 + 0
                    // + 0 = 6. The comparison goes through std::string because == on two char
                    // pointers would compare addresses.
                    const u32 slot = firstSlot + 2 * static_cast<u32>(axis - 'X') + (end == std::string("min"));
                    if (!isFlag)
                        limits.push_back({38 + static_cast<u32>(limits.size()), slot});
                }
    EXPECT_EQ(PropertyRows(Create<ZJoint>(), 1), table + ", segment_scale_compensate 1 0");

    ZBone& bone = Create<ZBone>();
    for (const auto& [id, slot] : limits)
    {
        // Each limit gets its own id as its value, so a value that lands in another limit's slot
        // shows up at once.
        const float limit = static_cast<float>(id);
        EXPECT_TRUE(ZBonePropertyAccessor.SetProperty(&bone, id, &limit));
        EXPECT_EQ(bone.GetLimit(slot), limit) << id;
        bool has = false;
        // The flag of a limit lies 18 ids before it: id 38 has its flag at 20. Setting the limit
        // turns the flag on, and the flag itself refuses to be set.
        EXPECT_TRUE(ZBonePropertyAccessor.GetProperty(&bone, id - 18, &has) && has) << id;
        EXPECT_FALSE(ZBonePropertyAccessor.SetProperty(&bone, id - 18, &has)) << id;
    }

    ASSERT_EQ(Load(ReadFixture("core")), kSuccess);
    // The same limits as in BinaryLayout, now read by name. They tie together three orders: that
    // of the file, that of the property ids and that of the slots.
    EXPECT_EQ(GetProperty<float>(Get(4), "min_translateY_limit"), -2);
    EXPECT_EQ(GetProperty<float>(Get(4), "max_scaleZ_limit"), 9);
    EXPECT_EQ(Get<ZBone>(4).GetLimit(6), 4);
    EXPECT_FALSE(GetProperty<bool>(Get(4), "has_min_rotateX_limit"));
    EXPECT_TRUE(GetProperty<bool>(Get(4), "has_max_rotateX_limit"));
}

TEST_F(Bones, AJointUndoesItsParentsScaleButMovesWithIt)
{
    ZBone& parent = Create<ZBone>();
    ZJoint& joint = Create<ZJoint>();
    parent.AddChild(&joint);
    parent.SetScale({2, 2, 2});
    parent.SetTranslate({0, 5, 0});
    joint.SetTranslate({1, 0, 0});

    parent.UpdateMatrices(ZMatrix(), true);
    // The parent's scale still moves the joint, 1 * 2 = 2 along X, plus the shift of 5 along Y.
    // Its own axes keep length 1, because the scale is undone for them.
    EXPECT_EQ(joint.GetWorld(), ZMatrix::Translation({2, 5, 0}));
    // The inverse of a shift by (2, 5, 0) is a shift by (-2, -5, 0). Transposing moves those
    // numbers from the last row to the last column.
    EXPECT_THAT(joint.GetInverseTranspose().elements, ElementsAre(1, 0, 0, -2, 0, 1, 0, -5, 0, 0, 1, 0, 0, 0, 0, 1));
    EXPECT_EQ(joint.GetWorld(true), ZMatrix());

    // With both settings off, nothing of the parent reaches the joint, and its world matrix is its
    // own translation.
    joint.SetInheritsTransform(false);
    joint.SetSegmentScaleCompensate(false);
    parent.UpdateMatrices(ZMatrix(), true);
    EXPECT_EQ(joint.GetWorld(), ZMatrix::Translation({1, 0, 0}));
}

TEST_F(Bones, NoEditMakesALoop)
{
    ZBone& top = Create<ZBone>();
    ZBone& middle = Create<ZBone>();
    ZBone& bottom = Create<ZBone>();
    // The null entry and the locator are passed over without an error, and only the bone becomes a
    // child.
    EXPECT_TRUE(SetProperty(top, "children", ZArray<ZBase*>{nullptr, &middle, &Create<ZLocator>()}));
    EXPECT_TRUE(middle.AddChild(&bottom));

    // The bottom bone is a grandchild of the top one, so the check covers all descendants and not
    // just direct children. The next call tries the opposite direction.
    EXPECT_FALSE(top.AddChild(&bottom));
    EXPECT_FALSE(bottom.AddChild(&top));
    EXPECT_THAT(errors, ElementsAre(StartsWith("Cannot add \"node3\" as a child, since it is already a child"),
                                    StartsWith("Cannot add \"node1\" as a child, since it is a parent")));
    // A refused list changes nothing: middle stays the only child of top, and bottom still has
    // none.
    EXPECT_FALSE(SetProperty(top, "children", ZArray<ZBase*>{&middle}));
    EXPECT_FALSE(bottom.SetChildren({&top}));
    EXPECT_THAT(ChildIds(top), ElementsAre(2));
    EXPECT_THAT(ChildIds(bottom), ElementsAre());
}

TEST_F(Bones, ALoopInAFileEnds)
{
    // Bone 1 lists itself and bone 2, and bone 2 lists bone 1. Loading accepts this, so code that
    // walks the children must end by itself.
    ASSERT_EQ(Load(TextFile(BoneWith("a", 1, "child_joints 0", "child_joints 2 1 2") +
                            BoneWith("b", 2, "child_joints 0", "child_joints 1 1"))),
              kSuccess);
    // The new bone is nowhere in the loop, so the search cannot stop early at a match.
    EXPECT_FALSE(Get<ZBone>(1).IsDescendant(&Create<ZBone>()));
    EXPECT_TRUE(Get(1).Clone());
}

TEST_F(Bones, AChildThatSeveralBonesListFollowsItsParent)
{
    // Roots at x = 1 and 2 both list c, whose parent is the one at 2, and c lists d; c and d each move by 10.
    const auto bone = [](const char* name, u32 id, int x, const std::string& children, const std::string& parent) {
        // Only the X value is replaced; the zeros for Y and Z that follow it stay in the text.
        std::string text = Replaced(DefaultBoneText(), "\ttranslate\t0", " translate " + std::to_string(x));
        text = Replaced(Replaced(text, "child_joints 0", "child_joints " + children), "parent 0", "parent " + parent);
        return TextNode("BONE", name, id, text);
    };
    ASSERT_EQ(Load(TextFile(bone("b", 1, 1, "1 9", "0") + bone("a", 2, 2, "1 9", "0") + bone("c", 9, 10, "1 5", "2") +
                            bone("d", 5, 10, "0", "9"))),
              kSuccess);
    // 2 + 10 = 12 through the parent, where the other root that lists c would give 11. Bone d adds
    // another 10.
    EXPECT_EQ(Get<ZBone>(9).GetWorld()(3, 0), 12);
    EXPECT_EQ(Get<ZBone>(5).GetWorld()(3, 0), 22);

    // A change of parent leaves the child in its former parent's list. An update from either parent sees the same.
    ZBone& left = Create<ZBone>();
    ZBone& right = Create<ZBone>();
    ZBone& child = Create<ZBone>();
    left.SetTranslate({1, 0, 0});
    right.SetTranslate({2, 0, 0});
    child.SetTranslate({10, 0, 0});
    ASSERT_TRUE(left.AddChild(&child));
    ASSERT_TRUE(right.AddChild(&child));
    ASSERT_THAT(ChildIds(left), ElementsAre(child.GetId()));
    for (ZBone* top : {&left, &right})
    {
        // Puts the child in place through its real parent first. The update from left must then
        // leave it at 12 and not pull it to 1 + 10 = 11.
        right.UpdateMatrices(ZMatrix(), false);
        top->UpdateMatrices(ZMatrix(), true);
        EXPECT_EQ(child.GetWorld()(3, 0), 12) << top->GetName();
    }
}

TEST_F(Bones, AVeryDeepChainNeedsNoDeepStack)
{
    // One recursive call per level could exhaust the stack at this depth. Each joint adds 1 along
    // X, and 100,000 is small enough for a float to hold exactly.
    constexpr u32 kDepth = 100'000;
    ZBone& top = Create<ZBone>();
    ZBone* last = &top;
    for (u32 i = 0; i < kDepth; ++i)
    {
        ZJoint& next = Create<ZJoint>();
        next.SetTranslate({1, 0, 0});
        last->AddChild(&next);
        last = &next;
    }
    top.UpdateMatrices(ZMatrix(), true);
    EXPECT_EQ(last->GetWorld()(3, 0), float{kDepth});
    EXPECT_TRUE(top.IsDescendant(last));
}

TEST_F(Bones, ACloneFollowsTheCopyPolicy)
{
    ASSERT_EQ(Load(ReadFixture("core")), kSuccess);
    const ZBone& root = Get<ZBone>(4);
    const auto& twin = *NodeCast<ZBone>(root.Clone());
    // The child is cloned too and hangs under the twin, while the instances are the very same
    // objects as those of the root.
    EXPECT_THAT(ChildIds(twin), ElementsAre(8));
    EXPECT_STREQ(Get(8).GetName(), "elbow1");
    EXPECT_EQ(Get<ZJoint>(8).GetParent(), &twin);
    EXPECT_EQ(InstancesOf(twin), InstancesOf(root));

    // A joint cloned by itself joins the parent of the one it was copied from, so the root now
    // lists both.
    Get(5).Clone();
    EXPECT_THAT(ChildIds(root), ElementsAre(5, 9));

    model.GetCopyFlags().Clear(kCopyChildren | kCopyShareInstances);
    const auto& bare = *NodeCast<ZBone>(root.Clone());
    EXPECT_THAT(ChildIds(bare), ElementsAre());
    EXPECT_THAT(InstancesOf(bare), ElementsAre());
}

TEST_F(Bones, AShapeListsEachInstanceOnceAfterEitherLoad)
{
    ASSERT_EQ(Load(ReadFixture("core")), kSuccess);
    for (const std::string& file : {SaveText(), SaveBinary()})
    {
        ASSERT_EQ(Load(file), kSuccess);
        const ZArray<ZInstance*> instances = InstancesOf(Get<ZShape>(3));
        ASSERT_EQ(instances.Size(), 1u);
        EXPECT_EQ(instances[0]->GetTransform(), &Get(4));
        // Asking for a pair of bone and shape that is already linked returns the existing instance
        // and makes no second one.
        EXPECT_EQ(model.CreateInstance(&Get<ZBone>(4), &Get<ZShape>(3)), instances[0]);
    }
}

TEST_F(Bones, AnInstanceOfAMissingShapeCostsOnlyItself)
{
    // The instance without a shape still has a material group, which has to be read past for the
    // later instances to load. The last brace closes the list, since the swapped fragment was its
    // closing brace.
    const std::string instances = "INSTANCE lost { object_id 7 num_uv_sets 0 MATERIAL_GROUP { } }\n"
                                  "INSTANCE odd { object_id 2 num_uv_sets 0 }\n"
                                  "INSTANCE kept { object_id 1 num_uv_sets 0 }\n}\n";
    ASSERT_EQ(Load(TextFile(TextNode("LOCATOR", "a", 1, "") + TextNode("HW_SHADER", "b", 2, "") +
                            BoneWith("c", 3, "\t}\n", instances))),
              kSuccess);
    EXPECT_THAT(warnings, ElementsAre("Shape ID 7 : name lost not found.", "Shape ID 2 : name odd is not a shape."));
    EXPECT_THAT(InstancesOf(Get<ZBone>(3)), ElementsAre(testing::Property(&ZInstance::GetName, "kept")));
}

TEST_F(Bones, InstanceAndGroupCountsAreHeldAgainstTheLeastThatOneTakes)
{
    // An instance takes at least 11 bytes and a material group 8, so neither count fits in what follows it.
    const std::string noInstances = DefaultBoneBytes().substr(0, DefaultBoneBytes().size() - 4);
    // An empty name takes 2 bytes, the shape id 4, the flag 1 and the last count 4, which makes
    // 11. Two instances would need 22.
    const std::string bare = Bytes().Text("").U32({0}).U8(0).U32({0});
    EXPECT_EQ(Load(BinaryFile(BinaryNode(86, "b", 1, Bytes().Raw(noInstances).U32({2}).Raw(bare)))), kReadWriteError);
    EXPECT_THAT(errors, testing::Contains(HasSubstr("Impossible count 2 with 11 bytes left")));

    // Here the count of 2 groups is followed by 8 bytes, where two groups need at least 16.
    const std::string grouped = Bytes().Text("").U32({0}).U8(1).U32({2, 0, 0});
    EXPECT_EQ(Load(BinaryFile(BinaryNode(86, "b", 1, Bytes().Raw(noInstances).U32({1}).Raw(grouped)))),
              kReadWriteError);
    EXPECT_THAT(errors, testing::Contains(HasSubstr("Impossible count 2 with 8 bytes left")));
}

TEST_F(Bones, ABoneThatFailsToLoadLeavesNoInstanceBehind)
{
    // The second instance is of another shape, and breaks off: in binary it promises more groups than there are bytes.
    const std::string head = DefaultBoneBytes().substr(0, DefaultBoneBytes().size() - 4);
    // Instance "a" is complete and has a shape that exists, yet it must go as well, because the
    // bone that holds it fails to load.
    const std::string instances =
        Bytes().U32({2}).Text("a").U32({1}).U8(0).U32({0}).Text("b").U32({3}).U8(1).U32({1000});
    const std::string locators = BinaryNode(49, "p", 1, Bytes()) + BinaryNode(49, "q", 3, Bytes());
    const std::string text = TextNode("LOCATOR", "p", 1, "") + TextNode("LOCATOR", "q", 3, "") +
                             BoneWith("c", 2, "\t}\n",
                                      "INSTANCE a { object_id 1 num_uv_sets 0 }\n"
                                      "INSTANCE b { object_id 3 num_uv_sets 0 bogus }\n}\n");
    for (const std::string& file : {BinaryFile(locators + BinaryNode(86, "c", 2, Bytes().Raw(head).Raw(instances)) +
                                               BinaryNode(49, "r", 4, Bytes())),
                                    TextFile(text)})
    {
        EXPECT_EQ(Load(file), kReadWriteError);
        ZArray<ZInstance*> all;
        model.GetInstances(all);
        EXPECT_TRUE(all.Empty());
        // The shapes were read before the bone and are still there after the failed load, so they
        // must not keep a link to an instance that is gone.
        EXPECT_TRUE(InstancesOf(Get<ZShape>(1)).Empty());
        EXPECT_TRUE(InstancesOf(Get<ZShape>(3)).Empty());
        // The next instance gets id 1, so the failed load has used up no ids.
        EXPECT_EQ(model.CreateInstance(&Create<ZBone>(), &Get<ZShape>(3))->GetId(), 1u);
    }
}

TEST_F(Bones, DeletionRules)
{
    ASSERT_EQ(Load(ReadFixture("core")), kSuccess);
    // Shape 2 now has two places, the root bone 4 and the joint 5.
    model.CreateInstance(&Get<ZBone>(5), &Get<ZShape>(2));
    const auto goesWith = [this](u32 id) {
        std::set<u32> ids;
        Get(id).PreDelete(ids);
        return ids;
    };
    EXPECT_THAT(goesWith(4), ElementsAre(2, 3, 5));
    EXPECT_THAT(goesWith(2), ElementsAre(4)) << "a joint does not go with its shape";
    // Without these flags neither shapes nor transforms go along with each other, but the child of
    // a bone still goes with it.
    model.GetDeleteFlags().Clear(kDeleteGeometry | kDeleteTransforms);
    EXPECT_THAT(goesWith(4), ElementsAre(5));
    EXPECT_THAT(goesWith(2), ElementsAre());

    // The shape survives the loss of the joint, since bone 4 still places it, and ends when that
    // goes too.
    EXPECT_TRUE(Get(2).NodeDeath(5));
    EXPECT_FALSE(Get(2).NodeDeath(4));
    EXPECT_TRUE(Get(4).NodeDeath(3));
    EXPECT_THAT(InstancesOf(Get<ZBone>(4)), ElementsAre());
    // Each end of a parent link is told of the other's death, and each must drop its own pointer.
    Get(4).NodeDeath(5);
    Get(5).NodeDeath(4);
    EXPECT_THAT(ChildIds(Get<ZBone>(4)), ElementsAre());
    EXPECT_EQ(Get<ZBone>(5).GetParent(), nullptr);
}

} // namespace
} // namespace ZVK
