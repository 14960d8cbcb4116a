/*
 * Checks deformer nodes by feeding them text or binary chunks, or by setting them through the
 * property system, and comparing what they save or report. A good part of the cases load the
 * deformers fixture into the shared model and then look nodes up by id, so the ids in the expected
 * chunks are also the ids used in the deletion cases. The others build small nodes in the model or
 * hand-written files, some of them in format version 3. The helpers for loading, saving,
 * properties and captured messages come from the base class. Expected text is compared down to
 * tabs and spaces, so a change to a writer shows up here even when its values are right.
 */
#include "library/LibraryTest.h"

#include <ZVK/io/TextReader.h>
#include <ZVK/nodes/deformer/BlendShape.h>
#include <ZVK/nodes/deformer/Cluster.h>
#include <ZVK/nodes/deformer/JointCluster.h>
#include <ZVK/nodes/deformer/NonLinearBend.h>
#include <ZVK/nodes/deformer/SculptDeformer.h>
#include <ZVK/nodes/deformer/SkinCluster.h>
#include <ZVK/nodes/deformer/WireDeformer.h>
#include <ZVK/nodes/deformer/WrapDeformer.h>
#include <ZVK/nodes/geometry/Locator.h>
#include <ZVK/nodes/geometry/PolygonMesh.h>
#include <ZVK/nodes/transform/Bone.h>

#include <map>

namespace ZVK
{
namespace
{

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using Nodes = ZArray<ZBase*>;
using Floats = ZArray<float>;

// Adds to the common fixture a loader for a skin with known influences and a probe for the ids
// that a node's deletion would take with it.
class Deformers : public LibraryTest
{
protected:
    /// Loads a skin cluster with id 9 over the bones 1, 2 and 3.
    ZSkinCluster& LoadSkin(u32 numPoints, const std::string& weights)
    {
        // The bones get the ids 1 to 3, which the skin body below lists as its influences in that
        // order. Influence index 0 in a weight list therefore means bone 1, and index 2 means bone
        // 3.
        std::string chunks;
        for (u32 id = 1; id <= 3; ++id)
            chunks += TextNode("BONE", "bone" + std::to_string(id), id, DefaultBoneText());
        // Geometry id 8 has no chunk in this file, yet the load has to succeed: an affected id
        // without a node is no read error. The weights text holds, for each point, a count
        // followed by that many pairs of index and weight.
        const std::string body = "affected 1 8 envelope_weight 1 num_influences 3 1 2 3 num_points " +
                                 std::to_string(numPoints) + " weights " + weights + '\n';
        // An EXPECT is needed here because the ASSERT macros return without a value and so do not
        // compile in a function that returns a reference.
        EXPECT_EQ(Load(TextFile(chunks + TextNode("SKIN", "skin", 9, body))), kSuccess);
        return Get<ZSkinCluster>(9);
    }

    // Starts from an empty set on each call, so the result holds just what this one node's
    // PreDelete adds. Nothing is deleted, which lets a caller probe the nodes of a model one after
    // the other.
    static std::set<u32> TakenAlong(ZBase& node)
    {
        std::set<u32> ids;
        node.PreDelete(ids);
        return ids;
    }
};

TEST_F(Deformers, BinaryLayouts)
{
    // The part shared by the deformer chunks below: a count of two, the affected ids 30 and 31,
    // then the envelope weight 0.75. It is a lambda because each chunk goes on appending to its
    // own fresh buffer.
    const auto head = [] { return Bytes().U32({2, 30, 31}).F32({0.75f}); };
    // For the non-linear deformers, whose next value is the id of their handle, 40.
    const auto handle = [&head] { return head().U32({40}); };
    // The number sequences make a swapped or missing value visible. In the skin chunk each weight
    // comes before its index: after three influences and three points, the first point holds 0.25
    // for index 0 and 0.75 for index 2, the second holds nothing, and the third holds 1 for index
    // 1. The wire chunk goes by column, with the two wire ids first and the base ids 0 and 63
    // further on, not wire by wire.
    const std::string chunks[] = {
        BinaryNode(123, "bend", 1, handle().F32({-2, 3, 4})),
        BinaryNode(116, "blend", 2,
                   head()
                       .U32({2})
                       .Text("smile")
                       .U32({32})
                       .F32({0.5f})
                       .U32({2})
                       .F32({1, 2, 3, 4, 5, 6})
                       .Text("target1")
                       .U32({0})
                       .F32({0.125f})
                       .U32({0})),
        BinaryNode(117, "cluster", 3, head().U32({40, 2, 7, 9, 2}).F32({0.5f, 1})),
        BinaryNode(124, "flare", 4, handle().F32({-2, 3, 4, 5, 6, 7, 8})),
        BinaryNode(120, "jiggle", 5, head().U32({3}).U8(1).F32({2, 3, 4, 5, 6, 7, 8}).U32({2, 10, 11})),
        BinaryNode(121, "rigid", 6, head().U32({41, 1, 8, 1}).F32({0.5f})),
        BinaryNode(131, "sculpt", 7, head().U32({2, 1}).F32({3}).U32({4}).F32({5, 6, 7, 8}).U32({50, 51})),
        BinaryNode(125, "sine", 8, handle().F32({-2, 3, 4, 5, 6, 7})),
        BinaryNode(
            119, "skin", 9,
            head().U32({3, 40, 41, 42, 3, 2}).F32({0.25f}).U32({0}).F32({0.75f}).U32({2, 0, 1}).F32({1}).U32({1})),
        BinaryNode(126, "squash", 10, handle().F32({-2, 3, 4, 5, 6, 7, 8})),
        BinaryNode(127, "twist", 11, handle().F32({-2, 3, 4, 5})),
        BinaryNode(128, "wave", 12, handle().F32({3, 2, 4, 5, 6, 7, 8})),
        BinaryNode(129, "wire", 13, head().U32({2, 60, 61}).F32({5, 6}).U32({0, 63}).F32({7, 8, 2, 3, 4})),
        BinaryNode(130, "wrap", 14, head().F32({2, 3, 4, 5}).U32({1, 6, 33})),
    };
    ASSERT_EQ(Load(ReadFixture("deformers")), kSuccess);
    const std::string binary = SaveBinary();
    // Each chunk is searched for on its own, so the order of nodes in the saved file is left open
    // while the bytes inside a chunk are fixed.
    for (const std::string& chunk : chunks)
        EXPECT_THAT(binary, HasSubstr(chunk));
}

TEST_F(Deformers, Version3Text)
{
    // The older layout has no envelope weight, no id or weight for a blend target, and a single id
    // for each wire. Loading fills these in: the envelope becomes 1, the target gets id 0 and
    // weight 0, and wire 12 also serves as its own base, so its row is saved as 12 12 0.5 2.
    ASSERT_EQ(
        Load(TextFile(TextNode("BLEND_SHAPE", "blend", 1, "affected 1 7 num_shapes 1 smile points 1 1 2 3\n") +
                          TextNode("WIRE_DEFORMER", "wire", 2,
                                   "affected 0 crossing_effect 1 local_intensity 2 rotation 3 num_wires 1 12 0.5 2\n"),
                      3)),
        kSuccess);
    EXPECT_EQ(TextBody(Get(1)),
              "\taffected 1 7\n\tenvelope_weight 1\n\tnum_shapes 1\n\tsmile 0 0\n\t\tpoints 1\n\t\t1 2 3\n");
    EXPECT_THAT(TextBody(Get(2)), EndsWith("\trotation 3\n\tnum_wires 1\n\t\t12 12 0.5 2\n\n"));
}

TEST_F(Deformers, Version3Binary)
{
    // Names and targets are counted separately in this layout. After the affected id 7 comes one
    // name, then two targets with one point and no points, so the second target ends up with an
    // empty name.
    const std::string blend = Bytes().U32({1, 7, 1}).Text("smile").U32({2, 1}).F32({1, 2, 3}).U32({0});
    // The wire ids and the two float lists each carry their own count, here 2 every time. The
    // values are regrouped by wire on saving: 4 and 6 go with wire 12, 5 and 7 with wire 13.
    // Unlike the text form of this version, the base ids become 0.
    const std::string wire = Bytes().U32({0, 2, 12, 13, 2}).F32({4, 5}).U32({2}).F32({6, 7, 1, 2, 3});
    ASSERT_EQ(Load(BinaryFile(BinaryNode(116, "blend", 1, blend) + BinaryNode(129, "wire", 2, wire), 3)), kSuccess);
    EXPECT_EQ(TextBody(Get(1)), "\taffected 1 7\n\tenvelope_weight 1\n\tnum_shapes 2\n"
                                "\tsmile 0 0\n\t\tpoints 1\n\t\t1 2 3\n\t\"\" 0 0\n\t\tpoints 0\n");
    EXPECT_THAT(TextBody(Get(2)), EndsWith("\trotation 3\n\tnum_wires 2\n\t\t0 12 4 6\n\t\t0 13 5 7\n\n"));
    // The empty name is saved as a pair of quotes, which the reader has to accept as one token; if
    // it were skipped, the values after it would shift.
    EXPECT_EQ(Load(SaveText()), kSuccess) << "a target without a name";

    // The second float list has one entry for two wires. Such a mismatch has to fail the load, and
    // no wire with id 2 may be left in the model, although the load before this one did put one
    // there.
    const std::string uneven = Bytes().U32({0, 2, 12, 13, 2}).F32({4, 5}).U32({1}).F32({6, 1, 2, 3});
    EXPECT_EQ(Load(BinaryFile(BinaryNode(129, "wire", 2, uneven), 3)), kReadWriteError);
    EXPECT_FALSE(model.HasNode(2));
}

TEST_F(Deformers, NewNodesWriteTheirWholeBodyWithTheDefaults)
{
    // Wave has radii in place of the two bounds, so its case spells out the handle line itself.
    const std::string bounds = "\thandle 0\n\tlow_bound -1\n\thigh_bound 1\n";
    const std::pair<u32, std::string> cases[] = {
        {TypeId::kCluster, "\tjoint_id 0\n\t\tnum_weights 0\n"},
        {TypeId::kJiggleDeformer,
         "\tenable 1\n\tignore_transform 0\n\tforce_along_normal 1\n\tforce_on_tangent 1\n\tmotion_multiplier "
         "1\n\tstiffness 0.5\n\tdamping 0.5\n\tjiggle_weight 1\n\tdirection_bias 0\n\tpoint_indices 0\n"},
        {TypeId::kNonLinearBend, bounds + "\tcurvature 0\n"},
        {TypeId::kNonLinearFlare,
         bounds + "\tstart_flare_x 1\n\tstart_flare_z 1\n\tend_flare_x 1\n\tend_flare_z 1\n\tcurve 0\n"},
        {TypeId::kNonLinearSine, bounds + "\tamplitude 0\n\twavelength 2\n\tdropoff 0\n\toffset 0\n"},
        {TypeId::kNonLinearSquash,
         bounds + "\tstart_smoothness 0\n\tend_smoothness 0\n\tmax_expand_pos 0.5\n\texpand 1\n\tfactor 0\n"},
        {TypeId::kNonLinearTwist, bounds + "\tstart_angle 0\n\tend_angle 0\n"},
        {TypeId::kNonLinearWave, "\thandle 0\n\tmax_radius 1\n\tmin_radius 0\n\tamplitude 0\n\twavelength 1\n\tdropoff "
                                 "0\n\tdropoff_position 0\n\toffset 0\n"},
        {TypeId::kSculptDeformer,
         "\tmode 0\n\tinside_mode 0\n\tmaximum_displacement 1\n\tdropoff_type 0\n\tdropoff_distance "
         "1\n\tstart_position 0 0 0\n\tsculpt_object 0\n\tstart_object 0\n"},
        {TypeId::kWireDeformer, "\tcrossing_effect 0\n\tlocal_intensity 0\n\trotation 0\n\tnum_wires 0\n\n"},
        {TypeId::kWrapDeformer, "\tdropoff 4\n\tsmoothness 0\n\tweight_threshold 0\n\tmax_distance 0\n\tinfluence_type "
                                "2\n\tnurbs_samples 10\n\tdriver_geometry 0\n"},
    };
    // An empty affected list still leaves the blank after its count, hence the space before the
    // line break in the expected text.
    for (const auto& [type, body] : cases)
        EXPECT_EQ(TextBody(*model.CreateNode(type)), "\taffected 0 \n\tenvelope_weight 1\n" + body);
}

TEST_F(Deformers, PropertyTables)
{
    // Property names and words of the text format are separate: the squash property is
    // max_expand_position while its text line is max_expand_pos, and the wave properties list the
    // minimum radius first while the text writes the maximum first.
    const std::string bounds = "handle 9 0 86, low_bound 2 1, high_bound 2 1, ";
    const std::pair<u32, std::string> cases[] = {
        {TypeId::kBlendShape, "weights 11 1, targets 14 4, base_shape 9 0"},
        {TypeId::kCluster, "weights 11 4, indices 13 4, influence 9 0 86"},
        {TypeId::kJointCluster, "weights 11 0, indices 13 0, influence_joint 9 0 86"},
        {TypeId::kSkinCluster, "influences 14 0 86, affected 9 0 26, indices 13 0, weights 11 0, joint_indices 13 0"},
        {TypeId::kJiggleDeformer,
         "motion_multiplier 2 1, force_along_normal 2 1, force_on_tangent 2 1, stiffness 2 1, damping 2 1, "
         "jiggle_weight 2 1, direction_bias 2 1, point_indices 13 0, ignore_transform 1 0, enable 1 0"},
        {TypeId::kNonLinearBend, bounds + "curvature 2 1"},
        {TypeId::kNonLinearFlare,
         bounds + "start_flare_x 2 1, start_flare_z 2 1, end_flare_x 2 1, end_flare_z 2 1, curve 2 1"},
        {TypeId::kNonLinearSine, bounds + "amplitude 2 1, wavelength 2 1, dropoff 2 1, offset 2 1"},
        {TypeId::kNonLinearSquash,
         bounds + "start_smoothness 2 1, end_smoothness 2 1, expand 2 1, factor 2 1, max_expand_position 2 1"},
        {TypeId::kNonLinearTwist, bounds + "start_angle 2 1, end_angle 2 1"},
        {TypeId::kNonLinearWave, "handle 9 0 86, min_radius 2 1, max_radius 2 1, amplitude 2 1, wavelength 2 1, "
                                 "dropoff 2 1, dropoff_position 2 1, offset 2 1"},
        {TypeId::kSculptDeformer, "max_displacement 2 1, start_position 5 1, dropoff_distance 2 1, mode 4 0, "
                                  "inside_mode 4 0, dropoff_type 4 0, sculpt_object 9 0 25, start_object 9 0 25"},
        {TypeId::kWireDeformer, "wire_scale 11 1, wire_dropoff_distance 11 1, local_intensity 2 1, rotation 2 1, wires "
                                "14 4, crossing_effect 2 0, base_wires 14 4"},
        {TypeId::kWrapDeformer, "dropoff 2 1, smoothness 2 1, weight_threshold 2 1, max_distance 2 1, influence_type 4 "
                                "0, nurbs_samples 4 0, driver_geometry 9 0 26"},
    };
    // The rows are joined into one string, so a property that is added, renamed or moved fails the
    // comparison, not just one whose numbers change.
    for (const auto& [type, rows] : cases)
        EXPECT_EQ(PropertyRows(*model.CreateNode(type), 1), "affected 14 0 26, envelope_weight 2 1, " + rows);
}

TEST_F(Deformers, AffectEachGeometryOnceAndEndWithTheLast)
{
    ZBase* const first = &Create<ZPolygonMesh>();
    ZBase* const second = &Create<ZPolygonMesh>();
    auto& deformer = Create<ZWrapDeformer>();
    // Set beforehand to show that the list given next replaces the old one: otherwise second would
    // come out ahead of first.
    deformer.SetAffected(second);
    // The null, the bone and the repeated mesh are dropped without making the call fail, which
    // leaves two entries in the order in which they first appear. Index 2 is then one past the
    // end.
    EXPECT_TRUE(SetProperty(deformer, "affected", Nodes{first, nullptr, &Create<ZBone>(), second, first}));
    EXPECT_THAT(GetProperty<Nodes>(deformer, "affected"), ElementsAre(first, second));
    EXPECT_EQ(deformer.GetAffected(2), nullptr);
    EXPECT_FALSE(deformer.RemoveAffected(2));

    // NodeDeath answers whether the deformer lives on. It does while a geometry is left and ends
    // when the list runs empty. The id 99 belongs to none of its geometry and still gets false, as
    // the answer depends on what is left, not on whether the id was found.
    EXPECT_TRUE(deformer.NodeDeath(first->GetId()));
    EXPECT_FALSE(deformer.NodeDeath(second->GetId()));
    EXPECT_FALSE(deformer.NodeDeath(99));
}

TEST_F(Deformers, LinksTakeOnlyTheirTypeOfNodeFromTheirOwnModel)
{
    const struct
    {
        u32 deformer;
        std::string property;
        u32 linked;
        // Whether null clears the link; where it does not, the setter has to refuse it and keep
        // the node it had.
        bool takesNull;
    } cases[] = {
        {TypeId::kBlendShape, "base_shape", TypeId::kPolygonMesh, false},
        {TypeId::kCluster, "influence", TypeId::kBone, true},
        {TypeId::kJointCluster, "influence_joint", TypeId::kJoint, true},
        {TypeId::kNonLinearWave, "handle", TypeId::kBone, false},
        {TypeId::kSculptDeformer, "sculpt_object", TypeId::kVolumeSphere, true},
        {TypeId::kSculptDeformer, "start_object", TypeId::kLocator, true},
        {TypeId::kWrapDeformer, "driver_geometry", TypeId::kPolygonMesh, true},
    };
    // Its nodes have the right type but belong elsewhere, which separates the ownership check from
    // the type check.
    ZModel other;
    for (const auto& link : cases)
    {
        SCOPED_TRACE(link.property);
        ZBase& deformer = *model.CreateNode(link.deformer);
        ZBase* const linked = model.CreateNode(link.linked);
        // Linking another node first shows that a link already set can be replaced.
        EXPECT_TRUE(SetProperty(deformer, link.property, model.CreateNode(link.linked)));
        EXPECT_TRUE(SetProperty(deformer, link.property, linked));
        // A camera fits none of the links in the table. After both refusals the link must still
        // point at the node set before.
        EXPECT_FALSE(SetProperty(deformer, link.property, model.CreateNode(TypeId::kCamera)));
        EXPECT_FALSE(SetProperty(deformer, link.property, other.CreateNode(link.linked)));
        EXPECT_EQ(GetProperty<ZBase*>(deformer, link.property), linked);
        // The template argument is spelled out because a plain nullptr would not be deduced as a
        // node pointer.
        EXPECT_EQ(SetProperty<ZBase*>(deformer, link.property, nullptr), link.takesNull);
        EXPECT_EQ(GetProperty<ZBase*>(deformer, link.property), link.takesNull ? nullptr : linked);
    }
    // Of the seven cases just the two sculpt links report a refusal, once each, so a wrong type
    // logs an error there while the other refusals stay silent.
    EXPECT_THAT(errors, ElementsAre(HasSubstr("Sculpt object for a sculpt deformer needs to be of type ZVolumeSphere"),
                                    HasSubstr("Locator for a start object needs to be of type ZLocator")));
}

TEST_F(Deformers, DeletionTakesAlongWhatOnlyDrivesThem)
{
    ASSERT_EQ(Load(ReadFixture("deformers")), kSuccess);
    // The cluster takes its influence, the sculpt deformer its two objects, and the wire deformer
    // its wires and base wires, where a base id of 0 adds nothing. The bend uses handle 40 as well
    // but does not take it along, so it is expected to give an empty set like the remaining nodes.
    const std::map<u32, std::set<u32>> taken = {{3, {40}}, {7, {50, 51}}, {13, {60, 61, 63}}};
    for (ZBase* node : model.ListNodes())
        EXPECT_EQ(TakenAlong(*node), taken.contains(node->GetId()) ? taken.at(node->GetId()) : std::set<u32>());
    // With this flag cleared, PreDelete must leave the set empty for the very nodes that filled it
    // above.
    model.GetDeleteFlags().Clear(kDeleteDeformerAids);
    for (ZBase* node : model.ListNodes())
        EXPECT_THAT(TakenAlong(*node), IsEmpty());
}

TEST_F(Deformers, OnlyAClusterEndsWithItsDriver)
{
    ASSERT_EQ(Load(ReadFixture("deformers")), kSuccess);
    // The affected geometry stays untouched throughout, so the answers here come from the driver
    // alone. The cluster ends without its influence, whereas the other three live on, and the bend
    // and the wrap are seen to save 0 for the lost link.
    EXPECT_FALSE(Get<ZCluster>(3).NodeDeath(40));
    EXPECT_TRUE(Get<ZJointCluster>(6).NodeDeath(41));
    EXPECT_TRUE(Get<ZNonLinearBend>(1).NodeDeath(40));
    EXPECT_THAT(TextBody(Get(1)), HasSubstr("\thandle 0\n"));
    EXPECT_TRUE(Get<ZWrapDeformer>(14).NodeDeath(33));
    EXPECT_THAT(TextBody(Get(14)), HasSubstr("\tdriver_geometry 0\n"));
}

TEST_F(Deformers, AClusterWritesOnePairForEachIndex)
{
    auto& cluster = Create<ZCluster>();
    // Indices and weights are set separately and may differ in length. The index count rules the
    // output: index 5 has no weight and is written with 0, yet the stored list keeps its single
    // entry. With three weights the third is left out of the text.
    cluster.SetIndices({4, 5});
    cluster.SetWeights({0.5f});
    EXPECT_THAT(TextBody(cluster), EndsWith("\t\tnum_weights 2\n\t\t\t4 0.5\n\t\t\t5 0\n"));
    EXPECT_THAT(GetProperty<Floats>(cluster, "weights"), ElementsAre(0.5f));
    cluster.SetWeights({1, 2, 3});
    EXPECT_THAT(TextBody(cluster), EndsWith("\t\tnum_weights 2\n\t\t\t4 1\n\t\t\t5 2\n"));
}

TEST_F(Deformers, BlendShapeFindsTargetsByIdAndThenByName)
{
    ZBase* const mesh = &Create<ZPolygonMesh>();
    const std::string name = mesh->GetName();
    const std::string bone = std::to_string(Create<ZBone>().GetId());
    // Four targets, each looked up in another way: by the mesh id, by name since 99 finds no node,
    // by an id that finds a bone, and by neither. The third stays null even though its name fits
    // the mesh, so the name counts only when the id finds nothing.
    const std::string body = "affected 0 envelope_weight 1 num_shapes 4 other " + std::to_string(mesh->GetId()) +
                             " 1 points 0 " + name + " 99 2 points 0 " + name + ' ' + bone +
                             " 3 points 0 other 0 4 points 0\n";
    auto& blend = Create<ZBlendShape>();
    ZTextReader in(body);
    ASSERT_TRUE(blend.ReadChunk(in));

    // The targets cannot be set through the property, not even with a list of the right length and
    // type, and they stay as read.
    EXPECT_FALSE(SetProperty(blend, "targets", Nodes{mesh, mesh, mesh, mesh}));
    EXPECT_THAT(GetProperty<Nodes>(blend, "targets"), ElementsAre(mesh, mesh, nullptr, nullptr));
    EXPECT_EQ(blend.GetTarget(4), nullptr);

    // Three weights for four targets are refused as a whole instead of being applied in part.
    // Index 4 is past the end, so writing there changes nothing and reading gives 0.
    EXPECT_FALSE(SetProperty(blend, "weights", Floats{0, 0, 0}));
    blend.SetWeight(4, 9);
    EXPECT_EQ(blend.GetWeight(4), 0);
    EXPECT_THAT(GetProperty<Floats>(blend, "weights"), ElementsAre(1, 2, 3, 4));
}

TEST_F(Deformers, SkinWeightsAreNormalisedFromTextAlone)
{
    // Only the first point changes: 0.5 and 0.3 add up to 0.8, which gives 0.625 and 0.375. The
    // second is close enough to 1 to be left alone, the third is empty, the next two add up to 0
    // and could not be divided by it, and the last has no usable sum because of the nan.
    const ZSkinCluster& skin = LoadSkin(6, "2 0 0.5 1 0.3  1 0 0.999995  0  2 0 1 1 -1  1 0 0  2 0 nan 1 2");
    EXPECT_THAT(TextBody(skin), EndsWith("\t\t2\t 0 0.625 1 0.375\n\t\t1\t 0 0.999995\n\t\t0\t\n"
                                         "\t\t2\t 0 1 1 -1\n\t\t1\t 0 0\n\t\t2\t 0 nan 1 2\n"));

    // One point with a single weight of 0.5 for index 0. Read from text it would become 1; binary
    // weights are kept as stored.
    const std::string body = Bytes().U32({0}).F32({1}).U32({0, 1, 1}).F32({0.5f}).U32({0});
    ASSERT_EQ(Load(BinaryFile(BinaryNode(119, "skin", 1, body))), kSuccess);
    EXPECT_EQ(Get<ZSkinCluster>(1).GetPointWeights()[0][0].weight, 0.5f);
}

TEST_F(Deformers, SkinWeightsFollowTheirInfluences)
{
    // The weights add up to 1, so loading leaves them unchanged. Index 7 lies beyond the three
    // influences on purpose.
    const std::string weights = "4 0 0.125 1 0.25 2 0.5 7 0.125";
    ZSkinCluster& skin = LoadSkin(1, weights);
    // Null and the skin itself are dropped, leaving bones 3 and 1. Indices are remapped by node:
    // old 0, bone 1, becomes 1, and old 2, bone 3, becomes 0. Bone 2 is gone and 7 never had a
    // bone, so both fall to index 0. The weights stay in place and are not merged.
    EXPECT_TRUE(SetProperty(skin, "influences", Nodes{&Get(3), nullptr, &skin, &Get(1)}));
    EXPECT_THAT(GetProperty<Nodes>(skin, "influences"), ElementsAre(&Get(3), &Get(1)));
    EXPECT_THAT(TextBody(skin), EndsWith("\t 1 0.125 0 0.25 0 0.5 0 0.125\n"));

    ZSkinCluster& bereft = LoadSkin(1, weights);
    // The same remapping on a death: bone 3 moves from index 2 to 1, while the weight of the lost
    // bone goes to index 0.
    EXPECT_TRUE(bereft.NodeDeath(2));
    EXPECT_THAT(bereft.GetInfluenceIds(), ElementsAre(1, 3));
    EXPECT_THAT(TextBody(bereft), EndsWith("\t 0 0.125 0 0.25 1 0.5 0 0.125\n"));
}

TEST_F(Deformers, SkinHasAListForEachPointOfItsGeometry)
{
    auto& mesh = Create<ZPolygonMesh>();
    mesh.SetPoints({{}, {}});
    auto& skin = Create<ZSkinCluster>();
    // The skin has two properties called affected, one for a list and one for a single node; the
    // template argument picks the single one.
    EXPECT_FALSE(SetProperty<ZBase*>(skin, "affected", &Create<ZBone>()));
    EXPECT_EQ(GetProperty<ZBase*>(skin, "affected"), nullptr);
    EXPECT_TRUE(SetProperty<ZBase*>(skin, "affected", &mesh));
    EXPECT_EQ(GetProperty<ZBase*>(skin, "affected"), &mesh);

    // Emptying the mesh first tells a refusal from a repeat: had the second call gone through, the
    // weight lists would now number 0 instead of 2.
    mesh.SetPoints({});
    EXPECT_FALSE(SetProperty<ZBase*>(skin, "affected", &mesh));
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("adding geometry that is already affected")));
    EXPECT_EQ(skin.GetPointWeights().Size(), 2);
}

TEST_F(Deformers, WiresComeInPairs)
{
    ZBase* const curve = &Create<ZLocator>();
    ZBase* const base = &Create<ZLocator>();
    auto& wire = Create<ZWireDeformer>();
    // No base is given, so the curve becomes its own base and the two lists keep the same length.
    EXPECT_TRUE(SetProperty(wire, "wires", Nodes{curve}));
    EXPECT_THAT(GetProperty<Nodes>(wire, "base_wires"), ElementsAre(curve));
    EXPECT_TRUE(wire.SetWireScale(0, 2));
    EXPECT_FALSE(wire.SetWireScale(1, 2));

    // Two wires for one base, a null wire and an empty scale list are all refused, and the values
    // set earlier remain. Just the scale list leaves an error message.
    EXPECT_FALSE(wire.SetWires({curve, curve}, {base}));
    EXPECT_FALSE(SetProperty(wire, "wires", Nodes{nullptr}));
    EXPECT_FALSE(SetProperty(wire, "wire_scale", Floats{}));
    EXPECT_THAT(errors, ElementsAre(HasSubstr(std::string("cannot set the ") + wire.GetName() + ".wireScale attr")));
    EXPECT_THAT(GetProperty<Floats>(wire, "wire_scale"), ElementsAre(2));
    EXPECT_THAT(GetProperty<Floats>(wire, "wire_dropoff_distance"), ElementsAre(1));

    // Replacing the bases keeps the wires but builds the pairs anew, so the scale of 2 set above
    // is back at its default of 1.
    EXPECT_TRUE(SetProperty(wire, "base_wires", Nodes{base}));
    EXPECT_THAT(GetProperty<Nodes>(wire, "wires"), ElementsAre(curve));
    EXPECT_THAT(GetProperty<Nodes>(wire, "base_wires"), ElementsAre(base));
    EXPECT_EQ(wire.GetWireScale(0), 1);
}

} // namespace
} // namespace ZVK
