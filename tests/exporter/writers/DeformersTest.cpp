/*
 * Exports small scenes that hold Maya deformers and compares the text of their chunks, the
 * warnings and the model that loads back with what is expected. Tests build their nodes around a
 * shared cloth and joint chain, set attributes, and run an export through the base fixture. Body
 * cuts out the part of a chunk worth pinning, and WithIds fills in ids looked up in the exported
 * text, so both have to run after the export they check. Some tests make a host call fail instead,
 * and check that the export stops or that the scene is left unchanged.
 */
#include "exporter/ExportFixture.h"

#include <ZVK/ZVK.h>

#include <host/Deformers.h>
#include <host/Geometry.h>
#include <host/Sample.h>

namespace ZVK
{
namespace
{

using namespace host;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// The square "clothShape" and the joints "hip", "knee" and "toe".
class DeformerExport : public ExportFixture
{
protected:
    /// The lines of a chunk between its id and its closing brace.
    std::string Body(const std::string& keyword, const std::string& name) const
    {
        // The result starts at the affected line, which keeps the head and the id out of the
        // comparison, and drops the last two characters, the brace and its newline. A chunk
        // without an affected line comes back whole, so that a failed comparison shows its text.
        const std::string chunk = Chunk(keyword, name);
        const std::size_t start = chunk.find("\taffected");
        return start == std::string::npos ? chunk : chunk.substr(start, chunk.size() - start - 2);
    }

    /// The text with each "<name>" replaced by the id of the chunk of that name.
    std::string WithIds(std::string text) const
    {
        // A name is searched for with a space before it and the opening brace after it, so
        // "smileShape" cannot match inside "halfSmileShape", nor where it merely labels a target
        // within a chunk. The first match wins, so names have to be unique for this to pick the
        // right id. A name that heads no chunk becomes "?", which makes the comparison fail
        // instead of looping on the same bracket.
        const std::string file = Text();
        for (std::size_t open = text.find('<'); open != std::string::npos; open = text.find('<'))
        {
            const std::size_t length = text.find('>') - open - 1;
            const std::size_t head = file.find(' ' + text.substr(open + 1, length) + "\n{\n");
            text.replace(open, length + 2, head == std::string::npos ? "?" : Field(file.substr(head), "id"));
        }
        return text;
    }

    /// Pins the lines after "envelope_weight", which version 3 lacks.
    void ExpectBodyInBothVersions(const std::string& keyword, Node& deformer, const std::string& lines,
                                  const std::string& linesOfVersion3 = "")
    {
        // The envelope differs from 1 so that its line proves the value was read from the node. It
        // stays set for the rest of the test, and it also scales the deleted targets of a blend
        // shape.
        deformer.Set("envelope", 0.75);
        ExportAndLoad();
        EXPECT_EQ(Body(keyword, deformer.Name()),
                  WithIds("\taffected 1  <clothShape>\n\tenvelope_weight 0.75\n" + lines));
        // The second export replaces the text, so WithIds runs again on the new file. An empty
        // linesOfVersion3 means that the remaining lines are the same in both versions.
        ExportAndLoad("-zvk_version=3");
        EXPECT_EQ(Body(keyword, deformer.Name()),
                  WithIds("\taffected 1  <clothShape>\n" + (linesOfVersion3.empty() ? lines : linesOfVersion3)));
    }

    Node& AddClothSkin(const SkinWeights& weights)
    {
        // The order of the joints fixes the columns of the weights: 0 is the hip, 1 the knee and 2
        // the toe.
        Node& skin = AddSkin("skin", {&m_hip, &m_knee, &m_toe});
        Bind(skin, m_cloth, weights);
        return skin;
    }

    static Node& AddLine(const std::string& name) { return AddCurve(name, Basis::Open(1, 2), {{0, 0, 0}, {1, 0, 0}}); }

    Node& m_cloth = AddGrid("cloth");
    // Members are initialised in the order of their declaration, so each joint has to stand above
    // the one that takes it as a parent.
    Node& m_hip = AddJoint("hip");
    Node& m_knee = AddJoint("knee", &m_hip);
    Node& m_toe = AddJoint("toe", &m_knee);
};

// Spreads the sparse entries of each point over a full row of zeros before comparing, so an
// influence that was left out counts as a weight of 0. An entry whose influence is past the end of
// the row throws from at() instead of writing outside it.
void ExpectWeights(ZModel& model, const std::string& name, const SkinWeights& expected)
{
    const auto* skin = NodeCast<ZSkinCluster>(model.FindNode(name));
    ASSERT_NE(skin, nullptr);
    ASSERT_EQ(skin->GetPointWeights().Size(), expected.size());
    for (u32 point = 0; point < expected.size(); ++point)
    {
        std::vector<float> row(skin->GetInfluenceIds().Size());
        for (const ZSkinWeight& entry : skin->GetPointWeights()[point])
            row.at(entry.influence) = entry.weight;
        EXPECT_THAT(row, testing::Pointwise(testing::FloatNear(1e-5f), expected[point])) << "point " << point;
    }
}

TEST_F(DeformerExport, SkinDropsNegligibleWeightsAndGoesOnAfterAnUnboundPoint)
{
    // Maya gives an unbound point a weight of 0 for each influence, of which none is kept.
    Node& skin = AddClothSkin({{0.001f, 0.5f, 0.25f}, {}, {0.001f, 0, 0}, {0.4f, 0, 0}});
    // The first point loses its 0.001, and the 0.25 then missing from a sum of 1 goes to influence
    // 1: 0.5 becomes 0.75 while 0.25 stays. Scaling both would have given 0.667 and 0.333. In the
    // same way the lone 0.4 of the last point becomes 1. A point with nothing left still writes
    // its line with a count of 0, so that the lines stay in step with the points.
    ExpectBodyInBothVersions("SKIN", skin,
                             "\tnum_influences 3\n\t\t<hip> <knee> <toe> \n\tnum_points 4\n\tweights\n"
                             "\t\t2\t 1 0.75 2 0.25\n"
                             "\t\t0\t\n"
                             "\t\t0\t\n"
                             "\t\t1\t 0 1\n");
}

TEST_F(DeformerExport, SkinWeightsOfHundredsOfInfluencesReadBack)
{
    // More than 256 influences, so an index such as 280 or 299 does not fit in one byte.
    constexpr std::size_t kCount = 300;
    std::vector<Node*> joints;
    for (std::size_t i = 0; i < kCount; ++i)
        joints.push_back(&AddJoint("joint" + std::to_string(i)));
    SkinWeights weights(4, std::vector<float>(kCount));
    // Each share is 1/300, about 0.0033, which has to survive although the test above drops 0.001.
    // The other points use the first influence, the last, and a pair on either side of index 255.
    weights[0].assign(kCount, 1.0f / kCount);
    weights[1].front() = weights[2].back() = 1;
    weights[3][7] = 0.3f;
    weights[3][280] = 0.7f;
    Bind(AddSkin("skin", joints), m_cloth, weights);

    ExpectWeights(ExportAndLoad(), "skin", weights);
}

TEST_F(DeformerExport, SampleSkinReadsBackInBothForms)
{
    ResetScene();
    BuildSampleScene();
    // The expected weights come from the scene's own skin, looked up by the address of the shape,
    // so this has to follow the building of the sample. The fixture's cloth and joints are not
    // used after the reset.
    const SkinWeights& weights = GetNode("bodySkin").Find<ByShape<SkinWeights>>()->at(&GetNode("bodyShape"));
    for (const char* options : {"", "-ascii=0", "-zvk_version=3"})
        ExpectWeights(ExportAndLoad(options), "bodySkin", weights);
}

TEST_F(DeformerExport, TheExportedPointsKeepTheTweaksOfTheirDeformedShape)
{
    // The tweak, at half its envelope, lifts the second point by 1; the skin after it moves nothing at rest.
    const Surface patch = {Basis::Open(1, 2), Basis::Open(1, 2)};
    Node* shapes[] = {&m_cloth, &AddSurface("sail", patch)};
    for (Node* shape : shapes)
    {
        // The tweak is added before the skin, so it sits earlier in the chain. An offset of 2 at
        // an envelope of 0.5 gives the rise of 1.
        AddTweak(shape->Name() + "Tweak", *shape, {{1, {0, 0, 2}}}).Set("envelope", 0.5);
        Bind(AddSkin(shape->Name() + "Skin", {&m_hip}), *shape, SkinWeights(4, {1}));
    }

    ZModel& model = ExportAndLoad();
    for (Node* shape : shapes)
    {
        const auto* geometry = NodeCast<ZGeometry>(model.FindNode(shape->Name()));
        ASSERT_NE(geometry, nullptr) << shape->Name();
        std::vector<float> points;
        for (const ZVector3& point : geometry->GetPoints())
            points.insert(points.end(), {point.x, point.y, point.z});
        // The second point is (1, 0) on the mesh but (0, 1) on the surface, whose points run along
        // the other direction first. The same tweak of index 1 therefore lifts a different corner
        // of each shape.
        const std::vector<float> moved = shape == &m_cloth ? std::vector<float>{0, 0, 0, 1, 0, 1, 0, 1, 0, 1, 1, 0}
                                                           : std::vector<float>{0, 0, 0, 0, 1, 1, 1, 0, 0, 1, 1, 0};
        EXPECT_EQ(points, moved) << shape->Name();
    }
}

TEST_F(DeformerExport, SkinAndClusterGetAChunkForEachShape)
{
    Node& flag = AddGrid("flag");
    const SkinWeights weights(4, {1, 0, 0});
    // One skin and one cluster each deform both shapes, so each has to write a chunk per shape
    // under the same name.
    Bind(AddClothSkin(weights), flag, weights);
    Node& cluster = AddCluster("cluster", "pinch", m_toe);
    AddClusterPoints(cluster, m_cloth, {{0, 1.0f}});
    AddClusterPoints(cluster, flag, {{1, 1.0f}});

    ExportAndLoad();
    EXPECT_THAT(Heads(), testing::Contains("SKIN skin").Times(2));
    EXPECT_THAT(Heads(), testing::Contains("CLUSTER pinch").Times(2));
    EXPECT_THAT(Text(), HasSubstr(WithIds("\taffected 1  <flagShape>\n\tenvelope_weight 1\n\tnum_influences")));

    // The binary form keeps both, though they share a name and an id.
    EXPECT_EQ(ExportAndLoad("-ascii=0").ListNodes<ZSkinCluster>().Size(), 2U);

    // With the flag alone selected, the skin keeps the chunk of the flag and loses that of the
    // cloth.
    Select({flag});
    ExportSelection("-anim=0");
    EXPECT_THAT(Heads(), testing::Contains("SKIN skin").Times(1));
    EXPECT_EQ(Field(Chunk("SKIN", "skin"), "affected"), WithIds("1  <flagShape>"));
}

TEST_F(DeformerExport, BlendShapeWritesLiveAndDeletedTargetsAcrossGaps)
{
    Node& blend = AddDeformer("blendShape", "moods", m_cloth);
    AddBlendTarget(blend, AddMesh("smile", {{0, 0, 1}, {1, 0, 2}, {0, 1, 3}, {1, 1, 4}}, {{0, 1, 3, 2}})).Set(0.25);
    // Indices 1 and 2 stay unused. The deleted targets hold offsets only: 8 on the first point for
    // index 3, and 4 on the second point for index 4.
    AddDeletedBlendTarget(blend, {{0, 0, 8}}, 3).Set(0.5);
    AddDeletedBlendTarget(blend, {{}, {0, 0, 4}}, 4).Set(0.125);

    // A deleted target shows as far as the envelope of 0.75 lets it.
    const std::string smile = "\n\t\tpoints 4\n\t\t0 0 1\n\t\t1 0 2\n\t\t0 1 3\n\t\t1 1 4\n";
    // The offset of 8 shows as 8 * 0.75 = 6, and the 4 below as 3, each added to the flat cloth.
    // The live smile keeps its heights of 1 to 4, as its points do not depend on the envelope.
    const std::string third = "\n\t\tpoints 4\n\t\t0 0 6\n\t\t1 0 0\n\t\t0 1 0\n\t\t1 1 0\n";
    const std::string fourth = "\n\t\tpoints 4\n\t\t0 0 0\n\t\t1 0 3\n\t\t0 1 0\n\t\t1 1 0\n";
    // The gap is not counted, so there are 3 shapes, yet the names target3 and target4 keep the
    // index of their weight. A deleted target has no shape to name and writes the id 0. Version 3
    // has neither ids nor weights on these lines.
    ExpectBodyInBothVersions("BLEND_SHAPE", blend,
                             "\tnum_shapes 3\n\tsmileShape <smileShape> 0.25" + smile + "\ttarget3 0 0.5" + third +
                                 "\ttarget4 0 0.125" + fourth,
                             "\tnum_shapes 3\n\tsmileShape" + smile + "\ttarget3" + third + "\ttarget4" + fourth);
    EXPECT_THAT(Warnings(), testing::Contains("[ERROR] Could not retrieve blend shape target. Probably because the "
                                              "original geometry target has been deleted: moods\n"));
    // After both exports the blend shape still has just its three weights, so the gap was not
    // filled by asking for indices 1 and 2, and the value at index 3 is unchanged.
    EXPECT_EQ(blend["weight"].Elements().size(), 3U);
    EXPECT_EQ(blend["weight[3]"].Number(), 0.5);
}

TEST_F(DeformerExport, BlendShapeWritesTheTargetAtFullWeightOfItsBase)
{
    Node& blend = AddDeformer("blendShape", "moods", m_cloth);
    const auto addRaised = [](const std::string& name, double height) -> Node& {
        return AddMesh(name, {{0, 0, height}, {1, 0, height}, {0, 1, height}, {1, 1, height}}, {{0, 1, 3, 2}});
    };
    Plug& weight = AddBlendTarget(blend, addRaised("smile", 4));
    weight.Set(0.25);
    // Both extra items share the weight of the smile. The first is an in-between at 0.5 for the
    // same base, the second a full target for another base, and neither may be written in place of
    // the smile at height 4.
    AddTargetItem(weight, addRaised("halfSmile", 1), m_cloth, 0.5);
    AddTargetItem(weight, addRaised("flagSmile", 9), AddGrid("flag"), 1.0);

    const std::string smile = "\n\t\tpoints 4\n\t\t0 0 4\n\t\t1 0 4\n\t\t0 1 4\n\t\t1 1 4\n";
    ExpectBodyInBothVersions("BLEND_SHAPE", blend, "\tnum_shapes 1\n\tsmileShape <smileShape> 0.25" + smile,
                             "\tnum_shapes 1\n\tsmileShape" + smile);
    EXPECT_THAT(Warnings(), IsEmpty());

    // Once the cloth has left the blend shape, its first base is the flag, whose targets are under another index.
    Disconnect(m_cloth["inMesh"]);
    ExportAndLoad();
    EXPECT_THAT(Body("BLEND_SHAPE", "moods"),
                testing::EndsWith(WithIds("\tnum_shapes 1\n\tflagSmileShape <flagSmileShape> 0.25\n\t\tpoints 4\n"
                                          "\t\t0 0 9\n\t\t1 0 9\n\t\t0 1 9\n\t\t1 1 9\n")));
}

TEST_F(DeformerExport, TargetsAreScaledAsTheirBase)
{
    // The scale belongs to the transform of the base, while the targets are left unscaled. The
    // smile's point (1, 0, 2) becomes (2, 0, 4), and with the sail's uneven scale of 1, 2 and 3
    // the point (1, 1, 4) becomes (1, 2, 12).
    ParentOf(m_cloth).Set("scale", {2, 2, 2});
    Node& blend = AddDeformer("blendShape", "moods", m_cloth);
    AddBlendTarget(blend, AddMesh("smile", {{0, 0, 1}, {1, 0, 2}, {0, 1, 3}, {1, 1, 4}}, {{0, 1, 3, 2}}));
    const Surface patch = {Basis::Open(1, 2), Basis::Open(1, 2)};
    Node& sail = AddSurface("sail", patch);
    ParentOf(sail).Set("scale", {1, 2, 3});
    AddBlendTarget(AddDeformer("blendShape", "gust", sail),
                   AddSurface("full", patch, {{0, 0, 1}, {0, 1, 2}, {1, 0, 3}, {1, 1, 4}}));

    ExportAndLoad();
    EXPECT_THAT(Body("BLEND_SHAPE", "moods"),
                testing::EndsWith(" 0\n\t\tpoints 4\n\t\t0 0 2\n\t\t2 0 4\n\t\t0 2 6\n\t\t2 2 8\n"));
    EXPECT_THAT(Body("BLEND_SHAPE", "gust"),
                testing::EndsWith(" 0\n\t\tpoints 4\n\t\t0 0 3\n\t\t0 2 6\n\t\t1 0 9\n\t\t1 2 12\n"));
}

TEST_F(DeformerExport, BlendWeightsArePutBackWhenTheWriterFails)
{
    Node& blend = AddDeformer("blendShape", "moods", m_cloth);
    AddDeletedBlendTarget(blend, {}).Set(0.25);
    AddDeletedBlendTarget(blend, {}).Set(0.5);

    for (const auto& [call, after] : {std::pair("MItGeometry", 1U), {"MFnBlendShapeDeformer::setWeight", 1U}})
    {
        Select({blend});
        // The call fails a single time, so the calls that put the weights back afterwards can
        // still succeed. Both weights are checked, because the failure may come while either of
        // them is changed.
        FailCall(call, {.after = after, .once = true});
        EXPECT_FALSE(TryExport("-anim=0", true)) << call;
        EXPECT_EQ(blend["weight[0]"].Number(), 0.25) << call;
        EXPECT_EQ(blend["weight[1]"].Number(), 0.5) << call;
    }
}

TEST_F(DeformerExport, BlendShapeOfASurfaceFollowsThatKindsSwitch)
{
    const Surface patch = {Basis::Open(1, 2), Basis::Open(1, 2)};
    Node& blend = AddDeformer("blendShape", "gust", AddSurface("sail", patch));
    AddBlendTarget(blend, AddSurface("full", patch, {{0, 0, 1}, {0, 1, 2}, {1, 0, 3}, {1, 1, 4}}));

    ExportAndLoad();
    EXPECT_THAT(Body("BLEND_SHAPE", "gust"),
                testing::EndsWith(" 0\n\t\tpoints 4\n\t\t0 0 1\n\t\t0 1 2\n\t\t1 0 3\n\t\t1 1 4\n"));
    Select({blend});
    // Switching meshes off has to leave this blend shape in, since its base is a surface; only the
    // switch for surfaces removes it.
    EXPECT_THAT(ExportSelection("-anim=0;-mesh=0"), HasSubstr("BLEND_SHAPE"));
    Select({blend});
    EXPECT_THAT(ExportSelection("-anim=0;-nurbssurface=0"), Not(HasSubstr("BLEND_SHAPE")));
}

TEST_F(DeformerExport, UnusableSkinsAndBlendShapesArePassedOverWithAWarning)
{
    Node& odd = AddDeformer("blendShape", "odd", m_cloth);
    // The target is connected, so it does not count as deleted, but an object set has no geometry
    // to read. Item 6000 is where Maya keeps the target at a weight of 1.
    odd["weight[0]"].Set(1);
    Connect(AddNode("objectSet", "noShape")["message"],
            odd["inputTarget[0].inputTargetGroup[0].inputTargetItem[6000].inputGeomTarget"]);
    Select({AddNode("blendShape", "baseless"), odd, AddDeformer("skinCluster", "boneless", m_cloth)});

    ExportSelection("-anim=0;-sets=0");
    // None of the three may leave even a partial chunk behind. The warnings are pinned in order,
    // which is not the order of the selection: the one for "odd" comes last.
    EXPECT_THAT(Heads(), ElementsAre("INFO info"));
    EXPECT_THAT(
        Warnings(),
        ElementsAre("[BIG ERROR] It appears i am unable to find a base object for your blend shape deformer: baseless\n"
                    "            - Are you using a deformer plugin that is not loaded?\n",
                    "Could not determine influence bones to skincluster \"boneless\". This might be because a required "
                    "reference file is not loaded?\nThis node will be skipped during export.\n",
                    "[BIG ERROR] Unable to attach function set to blend shape target. Skipping export of blend shape: "
                    "odd\n"));
}

TEST_F(DeformerExport, ClustersCountTheWeightsThatTheyWrite)
{
    Node& rigid = AddCluster("jointCluster", "rigid", m_knee);
    AddClusterPoints(rigid, m_cloth, {{1, 0.5f}, {3, 1.0f}});
    Node& pinch = AddCluster("cluster", "pinch", AddTransform("grip"));
    // The cloth has four points, so index 9 names none of them. Its weight is not written and has
    // to stay out of num_weights as well, or a reader would expect a line that is not there.
    AddClusterPoints(pinch, m_cloth, {{2, 0.25f}, {9, 1.0f}});

    ExpectBodyInBothVersions("JOINT_CLUSTER", rigid, "\tjoint_id <knee>\n\tnum_weights 2\n\t\t\t1 0.5\n\t\t\t3 1\n");
    ExpectBodyInBothVersions("CLUSTER", pinch, "\tjoint_id <grip>\n\t\tnum_weights 1\n\t\t\t2 0.25\n");
}

TEST_F(DeformerExport, WiresKeepTheirOwnBaseCurves)
{
    Node& wire = AddDeformer("wire", "brow", m_cloth);
    wire.Set("crossingEffect", 0.1).Set("localIntensity", 0.2).Set("rotation", 0.3);
    AddWire(wire, AddLine("loose"), nullptr, 2, 3);
    AddWire(wire, AddLine("taut"), &AddLine("rest"), 4, 5, 6);

    const std::string settings = "\tcrossing_effect 0.1\n\tlocal_intensity 0.2\n\trotation 0.3\n\tnum_wires 2\n";
    // The current form writes the base curve before the wire, with 0 for a wire that has none of
    // its own. Version 3 names the wire alone.
    ExpectBodyInBothVersions("WIRE_DEFORMER", wire,
                             settings + "\t\t0 <looseShape> 2 3\n\t\t<restShape> <tautShape> 4 5\n",
                             settings + "\t\t<looseShape> 2 3\n\t\t<tautShape> 4 5\n");

    Select({wire});
    ExportSelection("-anim=0");
    // With only the wire deformer selected the cloth is not exported, so the count is 0 and no id
    // follows it.
    EXPECT_EQ(Field(Chunk("WIRE_DEFORMER", "brow"), "affected"), "0 ");
}

TEST_F(DeformerExport, WrapSculptAndJiggleNameTheShapeAtTheEndOfTheirChain)
{
    Node& jiggle = AddDeformer("jiggle", "wobble", m_cloth);
    jiggle.Set("enable", 2).Set("ignoreTransform", true).Set("forceAlongNormal", 0.1).Set("forceOnTangent", 0.2);
    jiggle.Set("motionMultiplier", 0.3).Set("stiffness", 0.4).Set("damping", 0.6).Set("jiggleWeight", 0.7);
    jiggle.Set("directionBias", 0.8);
    Node& sculpt = AddSculpt("bulge", m_cloth);
    sculpt.Set("insideMode", 0).Set("maximumDisplacement", 3).Set("dropoffDistance", 4);
    GetNode("bulgeOriginShape").Set("worldPosition[0]", {5, 6, 7});
    // The wrap's first two drivers have been removed, and have left their settings behind.
    Node& wrap = AddWrap("drape", m_cloth, nullptr).Set("smoothness[0]", 9);
    // The one connected driver has index 2, so the settings must be read at that index. A
    // smoothness of 0.5 in the output shows this, where index 0 would give 9.
    Connect(AddGrid("form")["worldMesh[0]"], wrap["driverPoints[2]"]);
    wrap.Set("smoothness[2]", 0.5).Set("weightThreshold", 0.25).Set("maxDistance", 8);

    // All three deformers act on the same cloth, one after another, yet each has to name
    // clothShape and not the next deformer in the chain. Lines such as the sculpt's mode 2 and the
    // wrap's dropoff 4 come from values that this test does not set.
    ExpectBodyInBothVersions("JIGGLE_DEFORMER", jiggle,
                             "\tenable 2\n\tignore_transform 1\n\tforce_along_normal 0.1\n\tforce_on_tangent 0.2\n"
                             "\tmotion_multiplier 0.3\n\tstiffness 0.4\n\tdamping 0.6\n\tjiggle_weight 0.7\n"
                             "\tdirection_bias 0.8\n\tpoint_indices 0\n");
    ExpectBodyInBothVersions("SCULPT_DEFORMER", sculpt,
                             "\tmode 2\n\tinside_mode 0\n\tmaximum_displacement 3\n\tdropoff_type 1\n"
                             "\tdropoff_distance 4\n\tstart_position 5 6 7\n\tsculpt_object <bulgeSphereShape>\n"
                             "\tstart_object <bulgeOriginShape>\n");
    ExpectBodyInBothVersions("WRAP_DEFORMER", wrap,
                             "\tdropoff 4\n\tsmoothness 0.5\n\tweight_threshold 0.25\n\tmax_distance 8\n"
                             "\tinfluence_type 2\n\tnurbs_samples 10\n\tdriver_geometry <formShape>\n");
}

TEST_F(DeformerExport, TheDropoffOfAWrapsDriverIsAnimated)
{
    // No other value in this scene is set to 7.125, so finding it in the take shows that the keys
    // of this array element were written.
    Animate(AddWrap("drape", m_cloth, &AddGrid("form"))["dropoff[0]"], {{1, 7.125}, {24, 2}});
    ExportAndLoad("-zvk_new_anims=1");
    EXPECT_THAT(Chunk("ANIMATION_TAKE", "\"untitled\""), HasSubstr("7.125"));
}

TEST_F(DeformerExport, WrapAndSculptWithoutConnectionsWriteIdZero)
{
    Select({AddNode("wrap", "drape"), AddNode("sculpt", "bulge"), AddNode("objectSet", "none")});
    ExportSelection("-anim=0");
    // The file is loaded as well, as a reader has to accept the id 0. Unlike the wire above, these
    // two write a count of 1 followed by that 0 when they have no shape.
    Load();
    const std::string wrap = Chunk("WRAP_DEFORMER", "drape");
    EXPECT_EQ(Field(wrap, "affected"), "1  0");
    EXPECT_EQ(Field(wrap, "driver_geometry"), "0");
    const std::string sculpt = Chunk("SCULPT_DEFORMER", "bulge");
    EXPECT_EQ(Field(sculpt, "affected"), "1  0");
    EXPECT_THAT(sculpt, HasSubstr("\tsculpt_object 0\n\tstart_object 0\n"));
}

TEST_F(DeformerExport, NonLinearSettingsAreScaledAlongTheirAxes)
{
    // Each setting is 1 on a handle that is scaled by 2, 3 and 5.
    const struct
    {
        std::string type;
        std::string keyword;
        std::string lines;
    } cases[] = {
        {"deformBend", "NONLINEAR_BEND", "\tlow_bound 3\n\thigh_bound 3\n\tcurvature 1\n"},
        {"deformTwist", "NONLINEAR_TWIST", "\tlow_bound 3\n\thigh_bound 3\n\tstart_angle 1\n\tend_angle 1\n"},
        {"deformSquash", "NONLINEAR_SQUASH",
         "\tlow_bound 3\n\thigh_bound 3\n\tstart_smoothness 1\n\tend_smoothness 1\n\tmax_expand_pos 1\n\texpand 1\n"
         "\tfactor 1\n"},
        {"deformFlare", "NONLINEAR_FLARE",
         "\tlow_bound 3\n\thigh_bound 3\n\tstart_flare_x 2\n\tstart_flare_z 5\n\tend_flare_x 2\n\tend_flare_z 5\n"
         "\tcurve 1\n"},
        {"deformSine", "NONLINEAR_SINE",
         "\tlow_bound 3\n\thigh_bound 3\n\tamplitude 2\n\twavelength 3\n\tdropoff 1\n\toffset 1\n"},
        {"deformWave", "NONLINEAR_WAVE",
         "\tmax_radius 2\n\tmin_radius 2\n\tamplitude 3\n\twavelength 2\n\tdropoff 1\n\tdropoff_position 1\n"
         "\toffset 1\n"},
    };
    // All six handles go into one scene, so a single export per version covers every row. With
    // settings of 1, each number in the lines is the scale applied to it: 2 for x, 3 for y, 5 for
    // z, or 1 where the setting is not scaled. The wave takes its radii and wavelength from x and
    // its amplitude from y, while the sine does the reverse for wavelength and amplitude.
    for (const auto& row : cases)
    {
        Node& handle = AddNonLinear(row.type, row.type, m_cloth);
        ParentOf(handle).Set("scale", {2, 3, 5});
        for (const auto& attribute : handle.Attributes().All())
        {
            // Attributes that the base type has too keep their values; only those that the handle
            // type adds are set to 1.
            if (!handle.Type().base->attributes.Find(attribute->def.name))
                handle.PlugOf(*attribute).Set(1.0);
        }
    }

    for (const auto& [options, envelope] : {std::pair("", "\tenvelope_weight 1.0\n"), {"-zvk_version=3", ""}})
    {
        ExportAndLoad(options);
        for (const auto& row : cases)
        {
            // The chunk bears the name of the handle's shape, but its handle line holds the id of
            // the transform above it.
            EXPECT_EQ(Body(row.keyword, row.type + "HandleShape"),
                      WithIds("\taffected 1  <clothShape>\n" + (envelope + ("\thandle <" + row.type)) + "Handle>\n" +
                              row.lines));
        }
    }
}

TEST_F(DeformerExport, ShapesAndHandlesThatShareANameKeepTheirIds)
{
    AddNode("locator", "clothShape", &AddTransform("twin"));
    AddBlendTarget(AddDeformer("blendShape", "moods", m_cloth), AddGrid("smile"));
    // The cloth is both the driver and the deformed shape of this wrap, so both of its ids have to
    // lead to the same node.
    AddWrap("drape", m_cloth, &m_cloth);
    AddSculpt("bulge", m_cloth);
    AddNonLinear("deformBend", "bend", m_cloth);
    Node& twinHandle = AddNode("deformBend", "bendHandleShape", &GetNode("twin"));
    Connect(twinHandle["deformerData"], AddDeformer("nonLinear", "twinBend", m_cloth)["deformerData"]);

    ZModel& model = ExportAndLoad();
    // Names alone are ambiguous here, so nodes are found by path and compared by address. WithIds
    // would take the first chunk of a given name and could hide a wrong id.
    const ZBase* cloth = model.FindNode("cloth|clothShape");
    ASSERT_NE(cloth, nullptr);
    for (const char* name : {"moods", "drape", "bulge", "bendHandle|bendHandleShape", "twin|bendHandleShape"})
    {
        const auto* deformer = NodeCast<ZDeformer>(model.FindNode(name));
        ASSERT_NE(deformer, nullptr) << name;
        EXPECT_EQ(deformer->GetAffected(0), cloth) << name;
        // Looking a deformer up by its own id has to return that same deformer, which fails if the
        // two handles were given one id.
        EXPECT_EQ(model.FindNode(deformer->GetId()), deformer) << name;
    }
    EXPECT_EQ(NodeCast<ZWrapDeformer>(model.FindNode("drape"))->GetDriverGeometry(), cloth);
}

TEST_F(DeformerExport, ADeformerThatStopsTheExportSaysWhy)
{
    const auto expectError = [&](Node& deformer, const std::string& error) {
        Select({deformer});
        EXPECT_FALSE(TryExport("-anim=0", true)) << error;
        EXPECT_THAT(Errors(), testing::Contains(error));
    };
    expectError(AddNode("cluster", "pinch"), "Joint is not attached to cluster.");
    expectError(AddNode("jiggle", "wobble"), "Unable to export \"wobble\": it deforms no geometry");

    AddNonLinear("deformBend", "bend", m_cloth);
    // The bend remains in the scene but no longer reaches the cloth. Selecting the cloth, not the
    // deformer, still brings the bend into the export and stops it.
    Disconnect(m_cloth["inMesh"]);
    expectError(m_cloth, "Unable to export \"bend\": it deforms no geometry");

    Node& wrap = AddNode("wrap", "drape");
    // The failure is limited to the wrap's own plugs, so that the error names a setting of this
    // node and not some other read.
    FailCall("MPlug::getValue", {.node = "drape", .after = 2});
    expectError(wrap, "Unable to export \"drape\": one of its settings cannot be read");
}

TEST_F(DeformerExport, AFailedQueryStopsTheExportWithAnError)
{
    AddClothSkin(SkinWeights(4, {1, 0, 0}));
    AddBlendTarget(AddDeformer("blendShape", "moods", m_cloth), AddGrid("smile"));
    AddClusterPoints(AddCluster("cluster", "pinch", m_toe), m_cloth, {{0, 1.0f}});
    AddWire(AddDeformer("wire", "brow", m_cloth), AddLine("taut"), nullptr);
    AddSculpt("bulge", m_cloth);

    // The scene holds a skin, a blend shape, a cluster, a wire and a sculpt because a call can
    // only fail if the export makes it. Each failed query has to refuse the export, as going on
    // would write a value that was never read.
    for (const char* call :
         {"MFnSkinCluster::getWeights", "MFnGeometryFilter::getPathAtIndex", "MFnBlendShapeDeformer::weight",
          "MFnGeometryFilter::deformerSet", "MFnWeightGeometryFilter::getWeights", "MFnWireDeformer::rotation",
          "MFnWireDeformer::wire", "MFnGeometryFilter::getOutputGeometry"})
        ExpectRefusal(call);
}

} // namespace
} // namespace ZVK
