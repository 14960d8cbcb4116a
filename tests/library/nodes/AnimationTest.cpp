/*
 * Builds animation takes, cycles and curves as text or bytes, loads them into a model, and checks
 * the numbers, names, errors and saved bytes that come back. Text is nested from the inside out:
 * keys go into a curve, curves into a stream, a stream into an attribute, and attributes into a
 * take that animates one node. The fixture then reaches stream 0 of an attribute of the take's
 * first node and evaluates it into a caller-sized buffer. Later tests skip the model and call
 * single curves or the solvers directly. Nodes are fetched again by id after a load, because a
 * load replaces the model's contents.
 */
#include "library/LibraryTest.h"

#include <ZVK/io/TextReader.h>
#include <ZVK/io/TextWriter.h>
#include <ZVK/model/ExtraAttributes.h>
#include <ZVK/nodes/animation/AnimCycle.h>
#include <ZVK/nodes/animation/AnimationTake.h>
#include <ZVK/nodes/animation/FCurveStream.h>
#include <ZVK/nodes/animation/Interpolation.h>
#include <ZVK/nodes/transform/Bone.h>

#include <cmath>
#include <random>

namespace ZVK
{
namespace
{

using std::to_string;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Floats = std::vector<float>;
using Texts = std::vector<std::string>;

// Lies far above the small ids the tests give to bones and chains, so a take and the node it
// animates do not collide.
constexpr u32 kTakeId = 900;

// Leaves a blank behind each text, the last one too, so a caller can append a closing brace
// directly. An empty list gives an empty string.
std::string Join(const Texts& texts)
{
    std::string joined;
    for (const std::string& text : texts)
        joined += text + ' ';
    return joined;
}

// The key count is the number of strings, so each string has to be one whole key with as many
// numbers as the interpolation needs. The same infinity mode is written for both ends.
std::string Curve(const std::string& word, const Texts& keys, const std::string& infinity = "Constant",
                  int component = -1, int index = -1)
{
    return "ANIM_CURVE { interpolation " + word + " num_keys " + to_string(keys.size()) + " pre_infinity kInfinity" +
           infinity + " post_infinity kInfinity" + infinity + " component " + to_string(component) + " index " +
           to_string(index) + ' ' + Join(keys) + "}\n";
}

// A single step key at time 10, the time at which the stream tests evaluate, so the curve
// contributes exactly the given value there.
std::string Held(const std::string& value, int component, int index = -1)
{
    return Curve("STEP", {"10 " + value}, "Constant", component, index);
}

std::string Curves(const Texts& curves)
{
    return "FCURVE_STREAM { num_fcurves " + to_string(curves.size()) + ' ' + Join(curves) + '}';
}

// The width is written as given and not derived from the stream, which lets a test make the two
// disagree.
std::string Attr(const std::string& name, u32 width, const std::string& stream)
{
    return "ATTR " + name + " { num_streams 1 elements_per_sample " + to_string(width) + ' ' + stream + " }";
}

/// A take from frame 10 to frame 12.5 that animates one node.
std::string Take(u32 nodeId, const Texts& attributes, const std::string& name = "take", u32 id = kTakeId)
{
    // The header announces two event tracks although no track block follows, and the tests using
    // this take still expect it to load.
    return TextNode("ANIMATION_TAKE", name, id,
                    "start_time 10 end_time 12.5 fps 24 current_time 0 num_animated_nodes 1 num_event_tracks 2 "
                    "ANIM_NODE " +
                        to_string(nodeId) + " { num_animated_attrs " + to_string(attributes.size()) +
                        " num_animated_attrs_user 0 " + Join(attributes) + "}\n");
}

/// The binary file of bone 1 and a take with one attribute of it.
std::string BinaryTake(const std::string& attribute, u32 nodeId = 1)
{
    // After the four times come one animated node, no event tracks, the node's id, one attribute
    // and no user attributes, in the order of the text form. The raw bytes must be one complete
    // attribute.
    const std::string take = Bytes().F32({10, 12, 24, 0}).U32({1, 0, nodeId, 1, 0}).Raw(attribute);
    return BinaryFile(BinaryNode(86, "bone", 1, DefaultBoneBytes()) + BinaryNode(165, "take", kTakeId, take));
}

// The frame count is passed as text and goes into the header unchanged, independent of how many
// records the rest holds. The slash and backslash in the name are there to be dropped: it loads as
// "abc".
std::string Cycle(u32 numBones, const std::string& numFrames, const std::string& rest)
{
    return TextFile("ANIM_CYCLE \"a/b\\c\" { num_bones " + to_string(numBones) + " start 0 end 1 num_frames " +
                    numFrames + " fps 24 " + rest + " }\n");
}

// Pointwise also compares the lengths, so a sample with too few or too many values fails as well.
auto IsNear(const Floats& expected)
{
    return testing::Pointwise(testing::FloatNear(1e-5f), expected);
}

class Animation : public LibraryTest
{
protected:
    LoadResult LoadOnBone(const Texts& attributes)
    {
        return Load(TextFile(TextNode("BONE", "bone", 1, DefaultBoneText()) + Take(1, attributes)));
    }

    // Looks at the first animated node alone and does not check the index, so a load with enough
    // attributes must have succeeded before.
    const ZAnimAttr& Attribute(u32 index = 0)
    {
        return *Get<ZAnimationTake>(kTakeId).GetAnimNodes()[0]->GetAttributes()[index];
    }

    /// Into exactly as much room as the stream asks for.
    Floats Evaluate(u32 attribute, float time, float start = 0)
    {
        // The buffer is prefilled with the start value, which shows how a stream writes: curves on
        // a plain property add to it, while pose keys, samples and rotations replace it.
        const ZAnimStream& stream = *Attribute(attribute).GetStreams()[0];
        Floats values(stream.GetNumFloats(), start);
        stream.Evaluate(time, values.data());
        return values;
    }

    ZAnimCycle& FirstCycle() { return *NodeCast<ZAnimCycle>(model.GetAnimCycles().ValueAt(0)); }
};

TEST_F(Animation, BinaryLayout)
{
    Bytes take;
    take.F32({1, 2, 30, 1.5f}).U32({1, 0}).U32({1, 2, 3});
    // Attribute 1 is four wide with one stream: a pose key, type 0, of four floats.
    take.U32({1, 4, 1}).U32({0, 4}).F32({0, 0.6f, 0, 0.8f});
    // Attribute 3 is three wide and has two streams. The first is of type 1, with two samples
    // making six floats.
    take.U32({3, 3, 2}).U32({1, 2, 6}).F32({1, 2, 3, 4, 5, 6});
    // The second stream, type 2, holds one curve: TCB, cycling before and cycling with offset
    // after, component 1, index 7, and ten floats for two keys of five.
    take.U32({2, 2, 1}).U32({4, 2, 4, 1, 7, 10}).F32({1, 2, 0.5f, 0.25f, -1, 2, 5, 0, 0, 0});
    Bytes cycle;
    cycle.F32({3, 4}).U32({2}).F32({25}).U32({1}).Text("achip").U32({1, 1});
    cycle.Text("hip_tx").Text("translateX").U32({1}).F32({3, 7, 0.5f, -0.25f});
    // A bone's records are stored as scales, then translations, then rotations, each list behind
    // its own count. The text form puts them the other way round, rotation first.
    cycle.U32({1, 1, 2}).F32({4, 5, 6, 10, 11, 12}).U32({2}).F32({1, 2, 3, 7, 8, 9});
    cycle.U32({2}).F32({0, 0, 0.6f, 0.8f, 0.8f, 0, 0, 0.6f});

    ASSERT_EQ(Load(ReadFixture("animation")), kSuccess);
    // Matching the end of the file also fixes the order: the cycle is written behind the take, as
    // the last chunk.
    EXPECT_THAT(SaveBinary(), testing::EndsWith(BinaryNode(165, "walk", 2, take) + BinaryNode(133, "run", 0, cycle)));
    // The size covers the stream's header as well: three words and six floats of four bytes each
    // make 36.
    EXPECT_EQ(Get<ZAnimationTake>(2).GetAnimNodes()[0]->GetAttributes()[1]->GetStreams()[0]->GetDataSize(), 36u);
}

TEST_F(Animation, NewNodesAndCycleProperties)
{
    EXPECT_EQ(
        TextBody(Create<ZAnimationTake>()),
        "\tstart_time 0\n\tend_time 0\n\tfps 0\n\tcurrent_time 0\n\tnum_animated_nodes 0\n\tnum_event_tracks 0\n");
    ZAnimCycle& cycle = Create<ZAnimCycle>();
    EXPECT_EQ(TextBody(cycle), "ANIM_CYCLE \"\"\n{\n\tnum_bones 0\n\tstart 0\n\tend 0\n\tnum_frames 1\n\tfps 24\n}\n");

    EXPECT_EQ(PropertyRows(cycle, 1), "start_frame 2 0, end_frame 2 0, frames_per_second 2 0, num_frames 4 0");
    const auto range = [&cycle] { return Floats{cycle.GetStartFrame(), cycle.GetEndFrame()}; };
    // The frame count and both ends are kept consistent. With 20 frames, a start of 10 moves the
    // end to 30; an end of 10 then moves the start to -10. Changing the count to 5 keeps the start
    // and moves the end to -5.
    SetProperty(cycle, "num_frames", 20u);
    SetProperty(cycle, "start_frame", 10.0f);
    EXPECT_THAT(range(), ElementsAre(10, 30));
    SetProperty(cycle, "end_frame", 10.0f);
    EXPECT_THAT(range(), ElementsAre(-10, 10));
    SetProperty(cycle, "num_frames", 5u);
    EXPECT_THAT(range(), ElementsAre(-10, -5));
}

TEST_F(Animation, DeathAndCopy)
{
    ASSERT_EQ(Load(ReadFixture("animation")), kSuccess);
    auto& take = Get<ZAnimationTake>(2);
    // A clone starts without animated nodes.
    EXPECT_TRUE(NodeCast<ZAnimationTake>(take.Clone())->GetAnimNodes().Empty());

    // Id 2 is the take itself, which nothing here animates, so each list keeps its one entry (2 -
    // 1). Id 1 is the animated bone, and its death empties them (1 - 1). The order matters, since
    // the first round needs the entries still present.
    for (const u32 dead : {2u, 1u})
    {
        EXPECT_TRUE(take.NodeDeath(dead) && FirstCycle().NodeDeath(dead));
        EXPECT_EQ(take.GetAnimNodes().Size(), dead - 1);
        EXPECT_EQ(FirstCycle().GetBoneAnims().size(), dead - 1);
        EXPECT_EQ(FirstCycle().GetCurveLists().Size(), dead - 1);
    }
}

TEST_F(Animation, CycleKeepsTheFirstRecordOfABoneAndSkipsForeignBlocks)
{
    // Bone 7 has two records and the one with 1 2 3 must win over 9 9 9. The foreign block
    // contains a nested one, so skipping it has to follow the braces and not stop at the first
    // closing one. Curve names lose their slash, list names keep it.
    const std::string file = Cycle(2, "1",
                                   "BONE_ANIM 7 { 0 0 0 1 1 2 3 1 1 1 } BONE_ANIM 7 { 0 0 0 1 9 9 9 1 1 1 } "
                                   "CUSTOM x { id 3 INNER { } } ANIM_CURVE_LIST l/1 { node 7 num_curves 1 "
                                   "ANIM_CURVE \"c/1\" { attr_name tx num_keys 0 } }");
    ASSERT_EQ(Load(file), kSuccess);
    EXPECT_STREQ(FirstCycle().GetName(), "abc");
    EXPECT_EQ(FirstCycle().GetBoneAnims().at(7).translations[0], (ZVector3{1, 2, 3}));
    EXPECT_EQ(FirstCycle().GetCurveLists()[0].name, "l/1");
    EXPECT_EQ(FirstCycle().GetCurveLists()[0].curves[0].name, "c1");

    // The list is built before the first load, so the binary form is saved while the cycle is
    // still in the model. With false passed, neither form may leave a cycle behind.
    for (const std::string& cycle : {SaveBinary(), file})
    {
        EXPECT_EQ(Load(cycle, false), kSuccess);
        EXPECT_TRUE(model.GetAnimCycles().Empty());
    }
}

TEST_F(Animation, CycleRecordsOfUnequalLengthAreFilledUpInText)
{
    Bytes cycle;
    // Bone 7 has no scales, two translations and no rotations. A text row needs all three, so the
    // missing ones are written as rotation 0 0 0 1 and scale 1 1 1. The frame count of 0xFFFFFFFF
    // must not end up in the text in a form that its reader refuses.
    cycle.F32({0, 1}).U32({0xFFFFFFFF}).F32({24}).U32({0, 1, 7, 0, 2}).F32({1, 2, 3, 4, 5, 6}).U32({0});
    ASSERT_EQ(Load(BinaryFile(BinaryNode(133, "c", 0, cycle))), kSuccess);
    const std::string text = SaveText();
    EXPECT_THAT(text, HasSubstr("\t\t0 0 0 1\t1 2 3\t1 1 1\n\t\t0 0 0 1\t4 5 6\t1 1 1\n\t}\n"));
    EXPECT_EQ(Load(text), kSuccess);
}

TEST_F(Animation, CycleKeepsItsExtraAttributesInTheBinaryForm)
{
    Create<ZAnimCycle>().SetFramesPerSecond(50);
    // An attribute added without arguments is found under the name "default".
    FirstCycle().ResetExtraAttributes().Add();
    ASSERT_EQ(Load(SaveBinary()), kSuccess);
    EXPECT_TRUE(FirstCycle().FindExtraAttribute("default"));
    EXPECT_EQ(FirstCycle().GetFramesPerSecond(), 50);
}

TEST_F(Animation, BrokenFilesFailWithAnError)
{
    // The bone keeps id 1 whatever id the take animates, so passing 77 leaves the take pointing at
    // a node that does not exist.
    const auto onBone = [](const std::string& attribute, u32 id = 1) {
        return TextFile(TextNode("BONE", "bone", 1, DefaultBoneText()) + Take(id, {attribute}));
    };
    std::string forty;
    for (int i = 0; i < 40; ++i)
        forty += "1 ";
    // Each row pairs a file with a part of its error. Stream words are case sensitive, so
    // "pose_key" is unknown. Four samples cannot be split into threes, and a width of zero is
    // refused as soon as there are values. A rotation takes exactly 4 elements: 8 is refused
    // although it is a multiple. Counts that the input cannot possibly hold fail as well.
    const std::pair<std::string, const char*> cases[] = {
        {onBone(Attr("visible", 1, "POSE_KEY { 1 }"), 77), "id 77"},
        {BinaryTake(Bytes().U32({4, 1, 0}), 77), "id 77"},
        {onBone(Attr("visible", 1, "pose_key { 1 }")), "Unknown type"},
        {BinaryTake(Bytes().U32({4, 1, 1, 3, 0})), "Unknown type"},
        {onBone(Attr("scale", 3, "POSE_KEY { 1 2 }")), "does not fit"},
        {onBone(Attr("scale", 3, "POSE_KEY { 1 2 x }")), "does not fit"},
        {onBone(Attr("scale", 3, "SAMPLED_KEYS { 1 2 3 4 }")), "do not make samples of 3"},
        {onBone(Attr("odd", 0, "SAMPLED_KEYS { 1 }")), "do not make samples of 0"},
        {onBone(Attr("scale", 0, "SAMPLED_KEYS { 1 }")), "gives 0 elements per sample to property \"scale\""},
        {BinaryTake(Bytes().U32({2, 0, 1, 1, 2, 1}).F32({1})), "gives 0 elements per sample to property \"scale\""},
        {onBone(Attr("rotation", 40, "POSE_KEY { " + forty + "}")),
         "gives 40 elements per sample to property \"rotation\" of id 1, which has 4"},
        {onBone(Attr("rotation", 8, "SAMPLED_KEYS { 0 0 0 1 0 0 0 1 }")), "gives 8 elements per sample"},
        {BinaryTake(Bytes().U32({2, 6, 1, 1, 2, 6}).F32({1, 2, 3, 4, 5, 6})), "gives 6 elements per sample"},
        {onBone(Attr("scale", 3, "FCURVE_STREAM { num_fcurves 4000000000 }")), "Impossible count"},
        {BinaryTake(Bytes().U32({2, 3, 1, 2, 2, 1, 0, 0, 0, 0, 0, 1000})), "Impossible count"},
        {Cycle(1, "4000000000", "BONE_ANIM 1 { }"), "Impossible count"},
        {Cycle(0, "1", "ANIM_CURVE_LIST l { bone 1 }"), "Expected node got bone"},
    };
    for (const auto& [file, message] : cases)
    {
        // Messages are cleared for each row, so one from an earlier row cannot satisfy the check.
        errors.clear();
        EXPECT_EQ(Load(file), kReadWriteError) << message;
        EXPECT_THAT(errors, Contains(HasSubstr(message)));
    }
}

TEST_F(Animation, NamesThatAreNoPropertyLoadAtAnyWidth)
{
    ASSERT_EQ(
        LoadOnBone({Attr("direction", 3, "POSE_KEY { 1 2 3 }"), Attr("odd", 5, "POSE_KEY { 1 2 3 4 5 }"),
                    Attr("weights", 1, "POSE_KEY { [0] 0.5 [1] 0.25 }"), Attr("default", 1, "SAMPLED_KEYS { 7 8 }")}),
        kSuccess);
    // The take was loaded before the bone had an extra attribute named "default", so the link has
    // to be found when it is asked for, not just while loading.
    const ZAttributeValue& extra = Get(1).ResetExtraAttributes().Add();
    EXPECT_EQ(Attribute(3).GetExtraAttribute(), &extra);

    const std::string text = SaveText();
    EXPECT_THAT(text, HasSubstr("\t\t\t{\n\t\t\t\t[0] 0.5\n\t\t\t\t[1] 0.25\n\t\t\t}\n"));
    ASSERT_EQ(Load(text), kSuccess);
    EXPECT_EQ(Attribute(1).GetName(), "odd");
    EXPECT_THAT(Evaluate(1, 0), ElementsAre(1, 2, 3, 4, 5));

    // The binary form stores a numeric id in place of the name. A name that is no property
    // therefore comes back with id 0, while its width and values survive, even through another
    // pass over text.
    ASSERT_EQ(Load(SaveBinary()), kSuccess);
    ASSERT_EQ(Load(SaveText()), kSuccess);
    EXPECT_EQ(Attribute(0).GetPropertyId(), 0u);
    EXPECT_THAT(Evaluate(0, 0), ElementsAre(1, 2, 3));
    EXPECT_THAT(Evaluate(3, 11), ElementsAre(8));
}

TEST_F(Animation, TheExportersNamesReachTheirProperties)
{
    const std::tuple<u32, const char*, const char*> cases[] = {
        {TypeId::kEmitter, "particle_color", "particle_colour"},
        {TypeId::kWireDeformer, "wire_dropoff", "wire_dropoff_distance"},
    };
    for (const auto& [type, exported, property] : cases)
    {
        // The model is emptied so that the new node is the one with id 1, which the take animates.
        model.Clear();
        model.CreateNode(type);
        // These names resolve to real properties, whose width is checked, so a colour needs 4
        // elements and a distance 1. The stream has no curves because the name alone is of
        // interest.
        const u32 width = std::string_view(exported) == "particle_color" ? 4 : 1;
        ASSERT_EQ(Load(SaveText() + Take(1, {Attr(exported, width, Curves({}))})), kSuccess);
        ASSERT_EQ(Load(SaveBinary()), kSuccess);
        EXPECT_EQ(Attribute().GetName(), property);
    }
}

TEST_F(Animation, ATakeIsSavedBehindWhatItAnimatesAndWithoutWhatIsNotSaved)
{
    for (const char* name : {"m", "c", "z"})
        model.MakeUniqueName(name, model.CreateNode(TypeId::kIkChain));
    // Take b animates m, a animates take b, and d animates c. By name a and b would come first,
    // but b has to wait for m and a for b, which gives c, d, m, b, a, z.
    const Texts weight{Attr("weight", 1, "POSE_KEY { 1 }")};
    ASSERT_EQ(Load(SaveText() + Take(1, weight, "b") + Take(kTakeId, weight, "a", 5) + Take(2, weight, "d", 6)),
              kSuccess);
    const std::string text = SaveText();
    std::size_t position = 0;
    // Each search starts where the previous name was found, so a name that is saved too early is
    // not found and the check fails.
    for (const char* name : {" c\n{", " d\n{", " m\n{", " b\n{", " a\n{", " z\n{"})
        EXPECT_NE(position = text.find(name, position), std::string::npos) << name;
    EXPECT_EQ(Load(SaveBinary()), kSuccess);

    ASSERT_EQ(LoadOnBone(weight), kSuccess);
    // With bones left out of the save, the take must drop its entry for bone 1. Writing it would
    // make the load fail on an unknown id.
    model.GetSaveFlags().Clear(kSaveBones);
    ASSERT_EQ(Load(SaveText()), kSuccess);
    EXPECT_TRUE(Get<ZAnimationTake>(kTakeId).GetAnimNodes().Empty());
}

TEST_F(Animation, SampledKeysHoldWhatTheFileHoldsAndBlendFromTheStartTime)
{
    // Without samples the count comes from the take's range: steps of one from 10 need 10, 11, 12
    // and 13 to cover 12.5, so it is 4.
    ASSERT_EQ(LoadOnBone({Attr("odd", 0, "SAMPLED_KEYS { }")}), kSuccess);
    EXPECT_EQ(Get<ZAnimationTake>(kTakeId).GetSampleCount(), 4u);
    EXPECT_THAT(Evaluate(0, 10), IsEmpty());

    // The word among the numbers still takes up a place and counts as 0. The longest stream sets
    // the sample count, here 6.
    ASSERT_EQ(LoadOnBone({Attr("rotation", 4, "SAMPLED_KEYS { 0 0 0 1  0 0 -0.6 -0.8 }"),
                          Attr("visible", 1, "SAMPLED_KEYS { 2 4 what 8 16 32 }")}),
              kSuccess);
    EXPECT_EQ(Get<ZAnimationTake>(kTakeId).GetSampleCount(), 6u);
    // Samples lie one time unit apart from the start time of 10. Time 10.25 is a quarter of the
    // way from 2 to 4, so 2.5, and 14.5 is halfway from 16 to 32, so 24. Times outside hold the
    // nearest end, and NaN gives the first sample.
    const std::pair<float, float> values[] = {{-5, 2},     {10, 2},     {10.25f, 2.5f}, {12, 0},
                                              {14.5f, 24}, {1e30f, 32}, {NAN, 2}};
    for (const auto& [time, value] : values)
        EXPECT_THAT(Evaluate(1, time), ElementsAre(value)) << time;
    // The second key is (0, 0, 0.6, 0.8) negated, the same rotation. On the shorter arc the half
    // angle is acos(0.8), and a quarter of it is reached at 10.25.
    const float angle = std::acos(0.8f) / 4;
    EXPECT_THAT(Evaluate(0, 10.25f), IsNear({0, 0, std::sin(angle), std::cos(angle)}));
}

TEST_F(Animation, CurveStreamsFillASampleOfTheirKind)
{
    // A one-wide attribute uses the curve with component -1 and ignores component 0. For the
    // scale, a curve with an index is ignored, the first curve of component 2 wins over the
    // second, and component 1 has none and so keeps the buffer's 100.
    ASSERT_EQ(LoadOnBone({Attr("visible", 1, Curves({Held("9", 0), Held("2", -1)})),
                          Attr("scale", 3, Curves({Held("9", 2, 0), Held("3", 2), Held("9", 2), Held("1", 0)})),
                          Attr("rotation", 4, Curves({Held("1.5707964", 0), Held("1.5707964", 1)})),
                          Attr("local", 16, Curves({Held("9", 0)}))}),
              kSuccess);
    EXPECT_THAT(Evaluate(0, 10, 100), ElementsAre(102));
    EXPECT_THAT(Evaluate(1, 10, 100), ElementsAre(101, 100, 103));
    EXPECT_THAT(Evaluate(2, 10, 100), IsNear({0.5f, 0.5f, 0.5f, 0.5f}));
    // The rotate order is read from the bone at evaluation, not stored on loading, so changing it
    // flips the sign of z without another load.
    Get<ZBone>(1).SetRotateOrder(kRotateYXZ);
    EXPECT_THAT(Evaluate(2, 10), IsNear({0.5f, 0.5f, -0.5f, 0.5f}));
    EXPECT_THAT(Evaluate(3, 10), IsEmpty());
}

TEST_F(Animation, FloatArraysFollowTheNodesElements)
{
    ZBase& constraint = *model.CreateNode(TypeId::kPointConstraint);
    // The targets come first because a weight list is refused unless it is as long as the target
    // list.
    SetProperty(constraint, "targets", ZArray<ZBase*>{&Create<ZBone>(), &Create<ZBone>(), &Create<ZBone>()});
    ASSERT_TRUE(SetProperty(constraint, "weights", ZArray<float>{1, 2, 3}));
    ASSERT_EQ(Load(SaveText() + Take(1, {Attr("weights", 1, "POSE_KEY { [0] 4 [1] 5 [2] 6 }"),
                                         Attr("weights", 1, Curves({Held("10", 0, 0), Held("20", -1, 2)}))})),
              kSuccess);
    EXPECT_THAT(Evaluate(0, 10), ElementsAre(4, 5, 6));
    // For an array property the node's own weights 1, 2, 3 are the base and the buffer's 100 is
    // overwritten: 1 + 10, 2 without a curve, and 3 + 20. The index picks the element.
    EXPECT_THAT(Evaluate(1, 10, 100), ElementsAre(11, 2, 23));

    const std::string binary = SaveBinary();
    // The binary pose key holds a single float before the next attribute begins, so elements 1 and
    // 2 are lost and read back as 0.
    EXPECT_THAT(binary, HasSubstr(Bytes().U32({56, 1, 1, 0, 6}).F32({4}).U32({56})));
    ASSERT_EQ(Load(binary), kSuccess);
    EXPECT_THAT(Evaluate(0, 10), ElementsAre(4, 0, 0));
}

ZAnimCurve ReadCurve(const std::string& text)
{
    ZAnimCurve curve;
    ZTextReader in(text);
    EXPECT_TRUE(curve.ReadChunk(in)) << text;
    return curve;
}

float ValueAt(const ZAnimCurve& curve, float time)
{
    float value = 0;
    EXPECT_TRUE(curve.Evaluate(time, &value));
    return value;
}

TEST_F(Animation, EveryInterpolation)
{
    // Halfway, a Hermite segment is at (p0 + p1) / 2 + (m0 - m1) / 8 and a Bezier one at (p0 + 3 p1 + 3 p2 + p3) / 8.
    const Texts plain{"0 0", "2 4", "6 6", "14 16"};
    // The third number is the key's tension, which scales the Catmull-Rom tangent by 1 minus
    // itself. At 4 the tangents 3 and 6 become 0.5 * 3 = 1.5 and 2 * 6 = 12.
    const Texts tense{"0 0 0", "2 4 0.5", "6 6 -1", "14 16 0"};
    // Tension, continuity and bias follow the value. At key 2 the value tangent is 0.75 + 0.375 =
    // 1.125 in the one-dimensional form, but 2.25 + 0.125 = 2.375 in the two-dimensional one.
    const Texts tcb{"0 0 0 0 0", "2 4 0.5 0.5 0.5", "6 6 0 -1 0", "14 16 0 0 0"};
    // For code 13 the third number is a blend width. Around key 4 the value eases from 0 to 8
    // between 3 and 6: the first half takes the previous key's width of 1, the second half its own
    // width of 2. At 3.5 a quarter is done, and the smooth step gives 3/16 - 2/64 = 0.15625. The
    // last value, 99, is not reached at 11.
    const Texts widths{"0 0 1", "4 8 2", "10 16 0", "12 99 0"};
    // In the Bezier and Hermite rows the nines are handles on the outer sides of the segment,
    // which must not enter the result. The first Bezier row gives (1 + 3*2 + 3*5 + 8) / 8 = 3.75.
    const struct
    {
        u32 code;
        const char* word;
        Texts keys;
        float time, value;
    } cases[] = {
        {0, "STEP", plain, 5.9f, 4},
        {0, "linear", plain, 6, 6},
        {1, "LINEAR", plain, 3, 4.5f},
        {1, "LINEAR", {}, 0, 0},
        {1, "LINEAR", {"0 0", "5 10", "3 30", "10 40"}, 4, 8}, // the first later key from the second on ends it
        {2, "CATMULL_ROM", plain, 4, 5 + (3 - 6) / 8.0f},
        {2, "CATMULL_ROM", plain, 1, 2 + (2 - 3) / 8.0f},
        {2, "CATMULL_ROM", plain, 10, 11 + (6 - 5) / 8.0f},
        {3, "CARDINAL", tense, 4, 5 + (1.5f - 12) / 8},
        {4, "TCB", tcb, 4, 5 + (1.125f - 2) / 8},
        {5, "BEZIER_1D", {"0 1 9 2", "4 8 5 9"}, 2, 3.75f},
        {6, "BEZIER_2D", {"0 1 9 9 1 2", "8 8 3 5 9 9"}, 2.5f, 3.75f},
        {6, "BEZIER_2D", {"0 1 9 9 1 2", "3 8 2 5 9 9"}, 1.5f, 3.75f},
        {7, "HERMITE_1D", {"0 1 9 6", "4 3 2 9"}, 2, 2.5f},
        {8, "HERMITE_2D", {"0 1 9 9 2 6", "4 3 6 2 9 9"}, 1.5f, 2.5f},
        {8, "HERMITE_2D", {"0 1 1 9 1 6", "4 3 1 2 1 9"}, 4, 3},
        {10, "CATMULL_ROM", plain, 4 + (3 - 6) / 8.0f, 5 + (3 - 6) / 8.0f},
        {11, "CARDINAL", tense, 4 + (1.5f - 12) / 8, 5 + (1.5f - 12) / 8},
        {12, "TCB", tcb, 4 + (1.375f - 4) / 8, 5 + (2.375f - 2) / 8},
        {13, "CARDINAL", widths, 3.5f, 8 * 0.15625f},
        {13, "CARDINAL", widths, 4.5f, 8 * 0.68359375f},
        {13, "CARDINAL", {"0 0 2", "4 8 1", "10 16 0", "12 99 0"}, 4.9f, 8 * 0.99275f},
        {13, "CARDINAL", widths, 9, 8 + 8 * 0.15625f},
        {13, "CARDINAL", widths, 11, 16},
    };
    for (const auto& row : cases)
    {
        SCOPED_TRACE(row.code);
        ZAnimCurve curve = ReadCurve(Curve(row.word, row.keys));
        // Codes from here on have no word of their own in the text form, so they are set after
        // reading, and writing such a curve must give one warning.
        if (row.code >= kInterpolateCatmullRom2D)
            curve.SetInterpolation(row.code);
        EXPECT_EQ(curve.GetInterpolation(), row.code);
        EXPECT_NEAR(ValueAt(curve, row.time), row.value, 1e-4) << row.time;

        warnings.clear();
        ZTextWriter out;
        EXPECT_TRUE(curve.WriteChunk(out));
        EXPECT_EQ(ReadCurve(std::string(out.GetText())).GetValue(1), curve.GetValue(1));
        EXPECT_EQ(warnings.size(), row.code >= kInterpolateCatmullRom2D);
    }
}

TEST_F(Animation, EveryInfinityMode)
{
    const Floats times{-12, -10, -2, 15, 12, 20, 22, 10000002};
    // The curve is 1 + t over 0 to 10. Cycle takes -12 back to 8, hence 9, but leaves both ends of
    // a period as they are: 1 at -10 and 11 at 20. Oscillate mirrors every other period, so 12
    // also maps to 8. With offset each period adds 10, which here equals the linear extension.
    const std::pair<const char*, Floats> cases[] = {
        {"Constant", {1, 1, 1, 11, 11, 11, 11, 11}},
        {"Linear", {-11, -9, -1, 16, 13, 21, 23, 10000003}},
        {"Cycle", {9, 1, 9, 6, 3, 11, 3, 3}},
        {"Oscillate", {9, 11, 3, 6, 9, 1, 3, 3}},
        {"CycleWithOffset", {-11, -9, -1, 16, 13, 21, 23, 10000003}},
    };
    for (const auto& [mode, values] : cases)
    {
        const ZAnimCurve curve = ReadCurve(Curve("LINEAR", {"0 1", "10 11"}, mode));
        for (std::size_t i = 0; i < times.size(); ++i)
            EXPECT_NEAR(ValueAt(curve, times[i]), values[i], 1e-3f * std::abs(values[i])) << mode << ' ' << times[i];
        EXPECT_TRUE(std::isfinite(ValueAt(curve, 1e30f))) << mode;

        // A single key spans no time, so each mode has to hold its value instead of dividing by a
        // zero period.
        const ZAnimCurve single = ReadCurve(Curve("LINEAR", {"3 7"}, mode));
        EXPECT_THAT((Floats{ValueAt(single, 0), ValueAt(single, 9)}), ElementsAre(7, 7)) << mode;
    }
}

TEST_F(Animation, CodesWithoutAMeaningEvaluateToNothingAndStillSave)
{
    // Interpolations 9 and 14 and infinity 5 load without complaint, but evaluation returns false
    // and leaves the caller's 5 untouched. Saving as text must still give a file that loads.
    for (const auto& [interpolation, infinity] : {std::pair{9u, 0u}, {14u, 0u}, {1u, 5u}})
    {
        const std::string curve = Bytes().U32({interpolation, infinity, infinity, 0, 0, 3}).F32({0, 1, 2});
        ASSERT_EQ(Load(BinaryTake(Bytes().U32({4, 1, 1, 2, 0, 1}).Raw(curve))), kSuccess);
        float value = 5;
        EXPECT_FALSE(
            static_cast<const ZFCurveStream&>(*Attribute().GetStreams()[0]).GetCurves()[0].Evaluate(1, &value));
        EXPECT_EQ(value, 5);
        EXPECT_EQ(Load(SaveText()), kSuccess);
    }
}

TEST(BezierTime, EndsAtTheBoundsOfItsKeys)
{
    // A time at, outside or within a hair of a segment's bounds gives exactly 0 or 1, not a value
    // close to it.
    EXPECT_EQ(BisectBezier(5e-9f, 0, 0.2f, 0.7f, 1), 0);
    EXPECT_EQ(BisectBezier(2 - 5e-9f, 1, 1.2f, 1.7f, 2), 1);
    EXPECT_EQ(BisectHermite(-1, 0, 1, 1, 1), 0);
    EXPECT_EQ(SolveBezier(3, 0, 0.2f, 0.7f, 1), 1);
}

TEST(QuaternionSlerp, TakesTheShorterArc)
{
    // a and b lie acos(0.8) apart, so halfway each weighs sin(acos(0.8) / 2) / 0.6 = sqrt(0.1) / 0.6.
    const float half = std::sqrt(0.1f) / 0.6f;
    const ZQuaternion a{0, 0, 0, 1};
    const ZQuaternion b{0, 0.6f, 0, 0.8f};
    // The same rotation as b with all signs flipped. Both must give the same blend, and at t = 1
    // the result is b and not this negated form.
    const ZQuaternion minusB{0, -0.6f, 0, -0.8f};
    const struct
    {
        ZQuaternion to;
        float t;
        Floats expected;
    } cases[] = {
        {b, 0, {0, 0, 0, 1}},
        {b, 1, {0, 0.6f, 0, 0.8f}},
        {minusB, 1, {0, 0.6f, 0, 0.8f}},
        {b, 0.5f, {0, 0.6f * half, 0, 1.8f * half}},
        {minusB, 0.5f, {0, 0.6f * half, 0, 1.8f * half}},
        {a, 0.3f, {0, 0, 0, 1}},
        {{0, 2e-3f, 0, 1}, 0.5f, {0, 1e-3f, 0, 1}}, // too close for the sines: a straight blend
    };
    for (const auto& [to, t, expected] : cases)
    {
        ZQuaternion out;
        QuaternionSlerp(out, a, to, t);
        EXPECT_THAT((Floats{out.x, out.y, out.z, out.w}), IsNear(expected)) << t;
    }
}

TEST(BezierTime, IsSolvedWhereTheCubicTermAllButVanishes)
{
    std::mt19937 random(1);
    const auto uniform = [&random](float from, float to) { return std::uniform_real_distribution(from, to)(random); };
    for (int round = 0; round < 20000; ++round)
    {
        const float span = uniform(0.5f, 50);
        const float p1 = uniform(0, span / 2);
        // The cubic coefficient is span - 3 * (p2 - p1). With p2 - p1 near span / 3 it shrinks to
        // -3 times the random term, which is scaled by 0.1 to 0.00000001 to cover the change from
        // cubic to nearly quadratic. The fixed seed repeats the same cases.
        const float p2 = p1 + span / 3 + uniform(-span, span) * std::pow(0.1f, uniform(1, 8));
        const float x = uniform(0, span);
        const double s = SolveBezier(x, 0, p1, p2, span);
        // The solution is put back into the Bezier polynomial, whose first point is 0, and has to
        // give x again.
        ASSERT_NEAR(3 * s * (1 - s) * ((1 - s) * p1 + s * p2) + s * s * s * span, x, 1e-4 * span) << round;
    }
}

} // namespace
} // namespace ZVK
