/*
 * Exports small scenes and checks their animation, both as the text of the file and as the library
 * gives it back after loading. `kTake` leads to an ANIMATION_TAKE chunk and `kCycle` to an
 * ANIM_CYCLE chunk, and many tests run through both. `ExportAndLoad` has to come before `Take`,
 * `Cycle` and the lookups built on them, since these read the model that it stores. Errors and
 * warnings add up within a test, so later checks count the earlier ones too.
 */
#include "exporter/ExportFixture.h"

#include <ZVK/ZVK.h>

#include <host/Deformers.h>
#include <host/Geometry.h>
#include <host/Sample.h>

#include <cmath>
#include <set>
#include <sstream>

namespace ZVK
{
namespace
{

using namespace host;
using namespace testing;

// The closing semicolon lets a test append further options directly, as in `kTake +
// "-animTakeOptions=3"`.
const std::string kTake = "-zvk_new_anims=1;";
const std::string kCycle = "-zvk_new_anims=0;";

using Floats = std::vector<float>;

// The matcher compares the length as well as the values, so a sample with a missing or surplus
// component fails too.
auto Near(const std::vector<double>& values)
{
    std::vector<Matcher<float>> each;
    each.reserve(values.size());
    for (const double value : values)
        each.push_back(FloatNear(static_cast<float>(value), 1e-4F));
    return ElementsAreArray(each);
}

auto Near(const MVector& value)
{
    return Near(std::vector{value.x, value.y, value.z});
}

/// 1 for the same rotation.
double Likeness(const Floats& a, const MQuaternion& b)
{
    // The dot product of two unit quaternions is 1 or -1 when they turn alike, as q and -q are one
    // rotation; the absolute value makes both 1. `at` throws on the empty list that `ValueAt`
    // gives for a missing attribute, where plain indexing would read past its end.
    return std::abs(a.at(0) * b.x + a.at(1) * b.y + a.at(2) * b.z + a.at(3) * b.w);
}

/// The numbers on the chunk's line of that key.
Floats LineValues(const std::string& chunk, const std::string& key)
{
    std::istringstream lines(chunk);
    for (std::string line; std::getline(lines, line);)
    {
        std::istringstream words(line);
        Floats values;
        // The whole first word has to match, so the key "near" does not find a line that starts
        // with "near_clip". The first such line wins, and reading stops at the first word that is
        // not a number, so the result can be empty.
        if (std::string word; words >> word && word == key)
        {
            for (float value = 0; words >> value;)
                values.push_back(value);
            return values;
        }
    }
    ADD_FAILURE() << "no " << key << " in:\n" << chunk;
    return {};
}

/// The text with each line moved in by so many tabs.
std::string Indented(std::size_t depth, const std::string& text)
{
    std::string result;
    // The tabs go in front of the first character of a line, so none follow the last line break,
    // and text can be joined on after it. Nested calls add up: two tabs within two tabs make four.
    for (const char c : text)
        result += result.empty() || result.back() == '\n' ? std::string(depth, '\t') + c : std::string(1, c);
    return result;
}

class Animation : public ExportFixture
{
protected:
    // Three frames, 1 to 3, unless a test sets a range of its own.
    Animation() { SetTimeRange(1, 3); }

    std::string TakeText() const { return Chunk("ANIMATION_TAKE", "\"untitled\""); }
    std::string CycleText() const { return Chunk("ANIM_CYCLE", "\"untitled\""); }

    /// Exports, and loads the file into `m_model`.
    void ExportAndLoad(const std::string& options)
    {
        // The pointer moves on to the new model at each call, so a test looks its nodes up again
        // after each export.
        Export(options);
        m_model = &Load();
    }

    // Both accessors take the first entry without a check, so the loaded file must have a take or
    // a cycle. Where it has several, the lookups below see the first alone.
    const ZAnimationTake& Take() const { return *m_model->ListNodes<ZAnimationTake>()[0]; }
    const ZAnimCycle& Cycle() const { return *NodeCast<ZAnimCycle>(m_model->GetAnimCycles()[0]); }

    /// Null when the take has no such attribute.
    const ZAnimAttr* Attr(const std::string& node, const std::string& name) const
    {
        // Both names have to match, as different nodes share attribute names such as "translate".
        // The pointer is borrowed from the take and is not the caller's to delete.
        for (const auto& animNode : Take().GetAnimNodes())
            for (const auto& attribute : animNode->GetAttributes())
                if (animNode->GetNode()->GetName() == node && attribute->GetName() == name)
                    return attribute.get();
        return nullptr;
    }

    /// What the attribute's first stream gives; nothing without one.
    Floats ValueAt(const std::string& node, const std::string& name, float frame) const
    {
        const ZAnimAttr* attribute = Attr(node, name);
        if (!attribute)
            return {};
        // Where a take has samples and curves the samples come first, so this evaluates the
        // samples; with curves alone it evaluates the curves. The buffer must have its full size
        // before `Evaluate` writes into it.
        const ZAnimStream& stream = *attribute->GetStreams()[0];
        Floats value(stream.GetNumFloats());
        stream.Evaluate(frame, value.data());
        return value;
    }

    // A set sorts the names and drops repeats, so `ElementsAre` has to list them in alphabetical
    // order.
    std::set<std::string> AnimatedNames() const
    {
        std::set<std::string> names;
        for (const auto& animNode : Take().GetAnimNodes())
            names.insert(animNode->GetNode()->GetName());
        return names;
    }

    // Null until a file has been loaded. Tests that save in some other way than `ExportAndLoad`
    // set it themselves.
    ZModel* m_model = nullptr;
};

TEST_F(Animation, ACycleListsSamplesThenCurvesThenCustomNodes)
{
    // The first entry makes a cycle list the curves of transforms, and the second adds a custom
    // chunk inside the cycle, at its end.
    WriteOptionFile("ExtendedNode{_type = 'transform', _anim = true}\n"
                    "NewNode{_type = 'checker', _header = 'CUE', _base = 'anim'}");
    Node& prop = AddTransform("prop").Set("rotate", Degrees(0, 0, 90));
    const std::string curve = Animate(prop["translateX"], {{1, 0}, {3, 5}}).Name();
    // A curve without keys is not listed, which is why `num_curves` is 1 below.
    Animate(prop["translateY"], {});
    AddNode("checker", "cue");

    // Each row is a rotation, a translation and a scale. The quarter turn about z is (0, 0, sin
    // 45, cos 45), hence the 0.707107 twice, and x goes from 0 through 2.5 to 5.
    const std::string samples = "ANIM_CYCLE \"untitled\"\n{\n"
                                "\tnum_bones 1\n\tstart 1\n\tend 3\n\tnum_frames 3\n\tfps 24\n"
                                "\tBONE_ANIM 1\n\t{\n"
                                "\t\t0 0 0.707107 0.707107 0 0 0 1 1 1\n"
                                "\t\t0 0 0.707107 0.707107 2.5 0 0 1 1 1\n"
                                "\t\t0 0 0.707107 0.707107 5 0 0 1 1 1\n"
                                "\t}\n";
    // 2.5 a frame is 60 a second: a cycle holds the y of the tangent (1, 60) / sqrt(3601).
    const std::string curves = "\tANIM_CURVE_LIST acprop\n\t{\n\t\tnode 1\n\t\tnum_curves 1\n"
                               "\t\tANIM_CURVE " +
                               curve +
                               "\n\t\t{\n\t\t\tattr_name translateX\n\t\t\tnum_keys 2\n"
                               "\t\t\t\ttime 1 value 0 in 0.999861 out 0.999861\n"
                               "\t\t\t\ttime 3 value 5 in 0.999861 out 0.999861\n"
                               "\t\t}\n\t}\n";
    const std::string end = "\tCUE cue\n\t{\n\t\tid 2\n\t}\n}\n";

    // In version 3 the curve list is missing, although the option file asks for it, while the
    // samples and the custom node stay.
    Export(kCycle + "-zvk_version=3");
    EXPECT_EQ(CycleText(), samples + end);
    // The value 2 leaves the samples out of a take, but a cycle keeps them and puts the curves
    // after them.
    ExportAndLoad(kCycle + "-animTakeOptions=2");
    EXPECT_EQ(CycleText(), samples + curves + end);
    EXPECT_EQ(Cycle().GetCurveLists()[0].curves[0].keys.Size(), 2U);
    EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(Animation, ATakeWritesKeysThenCurvesForEachAttribute)
{
    Node& prop = AddTransform("prop");
    Animate(prop["translateY"], {{1, 0}, {3, 5}}).Edit<Curve>().postInfinity = MFnAnimCurve::kCycleRelative;
    // The z follows the y and not the time: y at 2.5 gives z at 0.5. So it shows in the samples
    // but adds no curve, and `num_fcurves` stays 1.
    Drive(prop["translateZ"], prop["translateY"], {{0, 0}, {5, 1}});
    // An attribute that holds still through the range is written as one POSE_KEY, here the
    // rotation, the scale and the visibility.
    const auto pose = [](const std::string& name, const std::string& width, const std::string& value) {
        return "ATTR " + name + "\n{\n\tnum_streams 1\n\telements_per_sample " + width + "\n\tPOSE_KEY\n\t{\n\t\t" +
               value + "\n\t}\n}\n";
    };

    Export(kTake + "-animTakeOptions=3");

    // Each tangent is (1, 60) / sqrt(3601): 2.5 a frame is 60 a second. Both its parts are multiplied by the 24 frames
    // of a second.
    EXPECT_EQ(TakeText(), "ANIMATION_TAKE \"untitled\"\n{\n"
                          "\tid  2\n\tstart_time 1\n\tend_time 3\n\tfps 24\n\tcurrent_time 0\n"
                          "\tnum_animated_nodes 1\n\tnum_event_tracks 0\n"
                          "\tANIM_NODE 1\n\t{\n\t\tnum_animated_attrs 4\n\t\tnum_animated_attrs_user 0\n" +
                              Indented(2, "ATTR translate\n{\n\tnum_streams 2\n\telements_per_sample 3\n"
                                          "\tSAMPLED_KEYS\n\t{\n\t\t0 0 0\n\t\t0 2.5 0.5\n\t\t0 5 1\n\t}\n"
                                          "\tFCURVE_STREAM\n\t{\n\t\tnum_fcurves 1\n" +
                                              Indented(2, "ANIM_CURVE \n{\n\tinterpolation BEZIER_2D\n\tnum_keys 2\n"
                                                          "\tpre_infinity kInfinityConstant\n"
                                                          "\tpost_infinity kInfinityCycleWithOffset\n"
                                                          "\tcomponent 1\n\tindex -1\n"
                                                          "\t1 0 0.399944 23.9967 0.399944 23.9967\n"
                                                          "\t3 5 0.399944 23.9967 0.399944 23.9967\n}\n") +
                                              "\t}\n}\n" + pose("rotation", "4", "0 0 0 1") +
                                              pose("scale", "3", "1 1 1") + pose("visible", "1", "1")) +
                              "\t}\n}\n");

    EXPECT_THAT(Export(kTake + "-animTakeOptions=1"), Not(HasSubstr("FCURVE_STREAM")));
    // With curves alone the three attributes that hold still have nothing to write, so of the four
    // only the translation is left.
    EXPECT_THAT(Export(kTake + "-animTakeOptions=2"),
                AllOf(HasSubstr("num_animated_attrs 1\n"), Not(HasSubstr("_KEY"))));
}

TEST_F(Animation, ATakeReadsATransformsPosesOnlyWhereItWritesItsKeys)
{
    Animate(AddTransform("prop")["translateY"], {{1, 0}, {3, 5}});
    SetTimeRange(1, 3);
    // Its own chunk reads the scale first; each sample that reads it after shows the failure, one a frame.
    const std::pair<const char*, std::size_t> cases[] = {{"1", 3}, {"2", 0}, {"3", 3}};
    std::size_t errors = 0;
    for (const auto& [takeOptions, failures] : cases)
    {
        // The 1 lets one call through before the failure. It has to be armed again for each
        // export.
        FailCall("MFnTransform::getScale", {"prop", 1});
        ExportAndLoad(kTake + "-animTakeOptions=" + takeOptions);
        // The list of errors is not emptied between exports, so the expected size grows: 3, still
        // 3, then 6.
        EXPECT_THAT(Errors(), SizeIs(errors += failures)) << takeOptions;
        if (failures == 0)
        {
            // The curves alone need no pose.
            const ZAnimStream& stream = *Attr("prop", "translate")->GetStreams()[0];
            // The cast below does not check the type, so a stream of another kind has to end the
            // test here.
            ASSERT_NE(dynamic_cast<const ZFCurveStream*>(&stream), nullptr);
            EXPECT_EQ(static_cast<const ZFCurveStream&>(stream).GetCurves()[0].GetNumKeys(), 2U);
        }
    }
}

TEST_F(Animation, AFrameAsksATransformForNoPlugByNameNorForItsConnections)
{
    Node& elbow = AddJoint("elbow", &AddJoint("shoulder"));
    // The keys reach to frame 12, so the joint moves in the short range as well as in the long
    // one.
    Animate(elbow["rotateZ"], {{1, 0}, {12, 1}});
    for (const std::string& options : {kTake, kCycle, kTake + "-zvk_version=3"})
    {
        for (const char* call : {"MFnDependencyNode::findPlug", "MPlug::connectedTo"})
        {
            std::vector<unsigned> counts;
            // The export of two frames and the one of twelve have to make equally many calls. A
            // call made once a frame would add ten to the second count.
            for (const double last : {2.0, 12.0})
            {
                SetTimeRange(1, last);
                CountCalls(call, "elbow");
                ExportAndLoad(options);
                counts.push_back(CountedCalls());
            }
            EXPECT_EQ(counts[0], counts[1]) << options << ' ' << call;
        }
    }
}

TEST_F(Animation, ThereIsNoChunkWithoutTransformsOrAnimationNorATakeInVersion3)
{
    // "ANIM" is the start of both keywords, so one search rules out a take and a cycle. The scene
    // is still empty in this first loop.
    for (const std::string& options : {kTake, kCycle})
        EXPECT_THAT(Export(options), Not(HasSubstr("ANIM")));
    AddTransform("prop");
    // A cycle in version 3 is not among these cases, because that version does have one.
    for (const std::string& options : {kTake + "-anim=0", kCycle + "-anim=0", kTake + "-zvk_version=3"})
        EXPECT_THAT(Export(options), Not(HasSubstr("ANIM"))) << options;
}

TEST_F(Animation, BothChunksSampleTheWholeFramesOfTheRangeFromTheStartTheyWrite)
{
    // A start goes down and an end goes up to a whole frame: 1.5 to 24.5 becomes 1 to 25, with a
    // warning. An end just past a frame, such as 24.0005, gives 24 without a warning, whereas
    // -1.0005 falls short of -1, so it goes up to -1 and warns. A start option after the end
    // option is swapped with it, 10 and 2 giving 2 to 10, but a slider that runs backwards gives
    // no frames.
    const struct
    {
        double sliderStart, sliderEnd;
        const char* options;
        float start, end;
        u32 numFrames;
        std::size_t numWarnings;
    } cases[] = {
        {1, 3, "-timeline=0;-start=10;-end=2", 2, 10, 9, 0},
        {1.5, 24.5, "", 1, 25, 25, 1},
        {1, 3, "-timeline=0;-start=1.5;-end=3", 1, 3, 3, 1},
        {-1.5, 2, "", -2, 2, 5, 1},
        {1.0005, 3, "", 1, 3, 3, 0},
        {1, 24.0005, "", 1, 24, 24, 0},
        {1, 3, "-timeline=0;-start=1;-end=8.0005", 1, 8, 8, 0},
        {-6, -2.5, "", -6, -2, 5, 1},
        {-3, -0.9995, "", -3, -1, 3, 0},
        {-3, -1.0005, "", -3, -1, 3, 1},
        {1, 3, "-timeline=0;-start=-3;-end=-0.9995", -3, -1, 3, 0},
        {9, 2, "", 9, 2, 0, 0},
    };
    // Its value is the frame.
    Animate(AddTransform("prop")["translateX"], {{-50, -50}, {50, 50}});
    for (const auto& each : cases)
    {
        SCOPED_TRACE(testing::Message() << each.sliderStart << ' ' << each.sliderEnd << ' ' << each.options);
        SetTimeRange(each.sliderStart, each.sliderEnd);
        // Earlier cases have left their warnings in the list, so the difference is what counts.
        const std::size_t warningsBefore = Warnings().size();

        ExportAndLoad(kCycle + each.options);
        EXPECT_EQ(Cycle().GetStartFrame(), each.start);
        EXPECT_EQ(Cycle().GetEndFrame(), each.end);
        EXPECT_EQ(Field(CycleText(), "num_frames"), std::to_string(each.numFrames));
        // Samples are numbered from 0 at the start that was written. As the value is the frame, a
        // start of -2 has to give -2, -1, 0 and so on.
        for (u32 sample = 0; sample < each.numFrames; ++sample)
            EXPECT_FLOAT_EQ(Cycle().GetBoneAnims().at(1).translations.ValueAt(sample).x, each.start + float(sample));

        ExportAndLoad(kTake + each.options);
        EXPECT_EQ(Take().GetStartTime(), each.start);
        EXPECT_EQ(Take().GetEndTime(), each.end);
        EXPECT_EQ(Take().GetSampleCount(), each.numFrames);
        // A range without frames still gives a take, but one without any node in it.
        EXPECT_EQ(Take().GetAnimNodes().Size(), each.numFrames > 0 ? 1U : 0U);
        for (u32 sample = 0; sample < each.numFrames; ++sample)
        {
            const float frame = each.start + float(sample);
            EXPECT_THAT(ValueAt("prop", "translate", frame), Near(MVector(frame, 0, 0))) << frame;
        }
        // The case has exported twice, once as a cycle and once as a take, and each export warns
        // on its own.
        EXPECT_EQ(Warnings().size() - warningsBefore, 2 * each.numWarnings);
    }
    EXPECT_THAT(Warnings(), Each(StartsWith("The animation range and fps requested do not match the data.")));
}

TEST_F(Animation, SamplesEqualTheScenesValuesAtEachFrameInBothForms)
{
    // At 25 frames a second a rate of 24 that is built in somewhere would show.
    MTime::setUIUnit(MTime::kPALFrame);
    SetTimeRange(1, 6);
    std::vector<Node*> bones;
    // A chain of six bones, one for each rotation order, with transforms and joints in turn. Every
    // bone but the first has a moving parent, so a sample taken in world space would not match.
    for (int order = 0; order < 6; ++order)
    {
        Node* parent = bones.empty() ? nullptr : bones.back();
        const std::string name = "bone" + std::to_string(order);
        Node& bone = order % 2 == 0 ? AddTransform(name, parent) : AddJoint(name, parent);
        bone.Set("rotateOrder", order).Set("rotate", Degrees(0, 20, -40)).Set("translate", {0, 1, 2});
        Animate(bone["rotateX"], {{1, 0, 0}, {6, Degrees(100 + order), 0}});
        Animate(bone["translateX"], {{1, 1, 2}, {6, 4.0 + order, 0}});
        Animate(bone["scaleY"], {{1, 1}, {6, 2}});
        // Visibility is a switch: 1 at frames 1 to 3 and 0 from the key at frame 4, with no
        // fraction between them.
        Animate(bone["visibility"], {{1, 1}, {4, 0}});
        bones.push_back(&bone);
    }
    // The scene has to stand at the frame before the check runs, since the check compares the file
    // with what the nodes give at that moment.
    const auto forEachSample = [&](const auto& check) {
        for (u32 frame = 1; frame <= 6; ++frame)
        {
            SetFrame(frame);
            for (Node* bone : bones)
                check(*bone, frame);
        }
    };

    // The scale is kept, as removing it would turn each scale into 1 and leave nothing to compare.
    // The text form and the binary form have to give the same values.
    for (const std::string form : {"-remove_scale=0;-ascii=1", "-remove_scale=0;-ascii=0"})
    {
        ExportAndLoad(kTake + form);
        EXPECT_EQ(Take().GetFramesPerSecond(), 25);
        forEachSample([&](Node& bone, u32 frame) {
            const auto at = [&](const char* name) { return ValueAt(bone.Name(), name, static_cast<float>(frame)); };
            EXPECT_THAT(at("translate"), Near(bone.Vector("translate")));
            EXPECT_THAT(at("scale"), Near(bone.Vector("scale")));
            EXPECT_NEAR(Likeness(at("rotation"), Rotation(bone)), 1, 1e-5);
            EXPECT_THAT(at("visible"), ElementsAre(frame < 4));
        });

        ExportAndLoad(kCycle + form);
        forEachSample([&](Node& bone, u32 frame) {
            // A cycle keeps its bones by the id of the node, so the name is first looked up in the
            // loaded model.
            const ZBoneAnim& anim = Cycle().GetBoneAnims().at(m_model->FindNode(bone.Name())->GetId());
            const auto floats = [](const ZVector3& v) { return Floats{v.x, v.y, v.z}; };
            // The range starts at frame 1, so frame 1 is sample 0.
            const ZQuaternion& q = anim.rotations[frame - 1];
            EXPECT_THAT(floats(anim.translations[frame - 1]), Near(bone.Vector("translate")));
            EXPECT_THAT(floats(anim.scales[frame - 1]), Near(bone.Vector("scale")));
            EXPECT_NEAR(Likeness({q.x, q.y, q.z, q.w}, Rotation(bone)), 1, 1e-5);
        });
    }
}

TEST_F(Animation, SamplesFollowTheScaleOptionsAndKeepTheirOrientation)
{
    // In the first case the translation (1, 2, 3) takes the parent's scale 2 and the factor 10,
    // which makes (20, 40, 60), and the scale itself becomes 1. Where the node does not inherit,
    // the parent's 2 plays no part and the translation stays (1, 2, 3). The scale with a 0 in it
    // checks that a flattened axis does not spoil the rotation.
    const struct
    {
        const char* options;
        bool inherits;
        MVector ownScale, translate, scale;
    } cases[] = {
        {"-remove_scale=1;-scaling_factor=10", true, {3, 4, 5}, {20, 40, 60}, {1, 1, 1}},
        {"-remove_scale=0;-compact=1", true, {3, 4, 5}, {1, 2, 3}, {3, 4, 5}},
        {"-remove_scale=0;-compact=1", true, {3, 0, 5}, {1, 2, 3}, {3, 0, 5}},
        // Maya places a transform that does not inherit by its own matrix alone.
        {"-remove_scale=0", false, {3, 4, 5}, {1, 2, 3}, {3, 4, 5}},
        {"-remove_scale=1", false, {3, 4, 5}, {1, 2, 3}, {1, 1, 1}},
        {"-remove_scale=1;-compact=1", false, {3, 4, 5}, {1, 2, 3}, {1, 1, 1}},
    };
    Node& prop = AddTransform("prop", &AddTransform("base").Set("scale", {2, 2, 2}));
    prop.Set("translate", {1, 2, 3}).Set("rotate", Degrees(10, 50, 70));
    for (const auto& each : cases)
    {
        SCOPED_TRACE(each.options);
        prop.Set("inheritsTransform", each.inherits).Set("scale", each.ownScale);
        ExportAndLoad(kTake + each.options);
        EXPECT_THAT(ValueAt("prop", "translate", 1), Near(each.translate));
        EXPECT_THAT(ValueAt("prop", "scale", 1), Near(each.scale));
        EXPECT_NEAR(Likeness(ValueAt("prop", "rotation", 1), Rotation(prop)), 1, 1e-5);
    }
}

TEST_F(Animation, EachSampleIsScaledAsItsChunkScalesTheValue)
{
    // With the scaling factor 2 below this, the world scale is (4, 6, 8), of mean 6, and without "-remove_scale" it is
    // that factor alone.
    Node& rig = AddTransform("rig").Set("scale", {2, 3, 4});
    // The geometry that the nonlinear deformers below act on; it lies outside the scaled group.
    Node& sheet = AddMesh("sheet", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 1, 2}});
    Node& emitter = AddNode("pointEmitter", "source", &rig);
    Connect(emitter["output[0]"], AddShape("particle", "dust")["newParticles[0]"]);
    // `factor` is what a length is multiplied by when the scale is removed: 4, 6 or 8 for a value
    // along x, y or z, or the mean 6 where no axis applies. A factor of 1 marks a value that is
    // not scaled at all, such as an angle.
    const struct
    {
        Node& node;
        const char* plug;
        const char* keyword;
        const char* name; ///< of the value in the chunk and in the take
        std::size_t component;
        float factor;
    } cases[] = {
        {AddTransform("prop", &rig), "translateY", "BONE", "translate", 1, 6},
        {AddConstraint("pointConstraint", "follow", AddTransform("follower", &rig)), "offsetZ", "POINT_CONSTRAINT",
         "offset", 2, 8},
        {AddConstraint("orientConstraint", "align", AddTransform("aligned", &rig)), "offsetZ", "ORIENT_CONSTRAINT",
         "offset", 2, 1},
        {AddShape("camera", "eye", &rig), "nearClipPlane", "CAMERA", "near", 0, 8},
        {AddShape("camera", "lens", &rig), "farClipPlane", "CAMERA", "far", 0, 8},
        {AddShape("renderSphere", "ball", &rig), "radius", "VOLUME_SPHERE", "radius", 0, 6},
        {AddShape("renderBox", "crate", &rig), "sizeX", "VOLUME_BOX", "x_size", 0, 4},
        {AddShape("renderCone", "beam", &rig), "coneCap", "VOLUME_CONE", "cap", 0, 6},
        {AddShape("renderCone", "spot", &rig), "coneAngle", "VOLUME_CONE", "angle", 0, 1},
        {AddNonLinear("deformBend", "bend", sheet, &rig), "lowBound", "NONLINEAR_BEND", "low_bound", 0, 6},
        {AddNonLinear("deformFlare", "flare", sheet, &rig), "endFlareZ", "NONLINEAR_FLARE", "end_flare_z", 0, 8},
        {AddNonLinear("deformSine", "sine", sheet, &rig), "amplitude", "NONLINEAR_SINE", "amplitude", 0, 4},
        {AddNonLinear("deformWave", "wave", sheet, &rig), "wavelength", "NONLINEAR_WAVE", "wavelength", 0, 4},
        {AddNonLinear("deformTwist", "twist", sheet, &rig), "endAngle", "NONLINEAR_TWIST", "end_angle", 0, 1},
        {AddNode("airField", "wind", &rig), "speed", "AIR_FIELD", "speed", 0, 6},
        {AddNode("newtonField", "pull", &rig), "minDistance", "NEWTON_FIELD", "min_distance", 0, 6},
        {AddNode("vortexField", "swirl", &rig), "maxDistance", "VORTEX_FIELD", "max_distance", 0, 6},
        {emitter, "maxDistance", "EMITTER", "max_distance", 0, 1},
    };
    // Each value is the frame.
    for (const auto& each : cases)
        Animate(each.node[each.plug], {{1, 1}, {3, 3}});
    // A chunk holds the value at the current frame, so it is expected to show 2 times the factor.
    SetFrame(2);

    for (const bool removeScale : {true, false})
    {
        ExportAndLoad(kTake + "-scaling_factor=2;-remove_scale=" + (removeScale ? "1" : "0"));
        for (const auto& each : cases)
        {
            SCOPED_TRACE(each.node.Name() + "." + each.plug + (removeScale ? "" : " without the world scale"));
            // Without the removal a length keeps the scaling factor 2 alone, while a value that is
            // never scaled stays at 1. The speed of the air field thus goes from 6 a unit to 2.
            const float factor = removeScale || each.factor == 1 ? each.factor : 2;
            const Floats chunk = LineValues(Chunk(each.keyword, each.node.Name()), each.name);
            // The component is used as an index next, so a list that is too short has to end the
            // test first.
            ASSERT_GT(chunk.size(), each.component);
            EXPECT_FLOAT_EQ(chunk[each.component], 2 * factor);
            for (const float frame : {1.0F, 2.0F, 3.0F})
            {
                // For the air field with the scale removed the samples are 6, 12 and 18, and the
                // one of frame 2 equals the 12 in the chunk.
                const Floats sample = ValueAt(each.node.Name(), each.name, frame);
                ASSERT_GT(sample.size(), each.component);
                EXPECT_FLOAT_EQ(sample[each.component], frame * factor) << frame;
            }
        }
    }
    EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(Animation, AChangeWithinTheToleranceIsAPose)
{
    // Each channel moves by so much from frame 1 to frame 3, from a start of 30 for the rotations.
    const struct
    {
        const char* node;
        const char* channel;
        double change;
        const char* name;
        u32 stream;
        double scale = 1;
    } cases[] = {
        {"still", "translateX", 5e-5, "translate", kStreamPoseKey},
        {"moving", "translateX", 2e-4, "translate", kStreamSampledKeys},
        // Whole turns, which Maya gives as q, -q and q again.
        {"spinning", "rotateX", Degrees(720), "rotation", kStreamPoseKey},
        {"wheeling", "rotateY", Degrees(-720), "rotation", kStreamPoseKey},
        {"turning", "rotateX", Degrees(2), "rotation", kStreamSampledKeys},
        {"drifting", "rotateY", Degrees(0.5), "rotation", kStreamSampledKeys},
        {"breathing", "rotateZ", 1.5e-4, "rotation", kStreamSampledKeys},
        {"trembling", "rotateZ", 5e-5, "rotation", kStreamPoseKey},
        // A scale moves what it multiplies by its own part: by 2.5% for the tiny one, by 0.005% for the other.
        {"shrinking", "scaleZ", 5e-5, "scale", kStreamSampledKeys, 0.002},
        {"steady", "scaleZ", 5e-5, "scale", kStreamPoseKey},
    };
    for (const auto& each : cases)
    {
        Node& node = AddTransform(each.node).Set("rotate", Degrees(30, 30, 30));
        node.Set("scale", MVector(1, 1, 1) * each.scale);
        // The start is read from the node after its rotation and scale are set, so the first key
        // repeats the value it has: 30 degrees for a rotation, 0.002 for the tiny scale.
        const double start = node[each.channel].Number();
        Animate(node[each.channel], {{1, start}, {3, start + each.change}});
    }
    // The scale has to be kept here, as a removed one would be 1 at each frame and its change
    // would not show.
    ExportAndLoad(kTake + "-remove_scale=0");

    for (const auto& each : cases)
        EXPECT_EQ(Attr(each.node, each.name)->GetStreams()[0]->GetStreamType(), each.stream) << each.node;
}

TEST_F(Animation, ScriptedTakesKeepTheirNamesAndRangesAcrossATranslatorExport)
{
    Animate(AddTransform("walk")["translateX"], {{0, 0}, {50, 50}});
    AddTransform("late");
    const auto exportTakes = [&](const std::string& options) {
        Mel("optionVar -sv \"ZVK ExportOptions\" \"" + options + "\";");
        // The range of "walk" is given backwards and is expected as 10 to 12. This take is
        // declared before `zvkInit` and has to outlast it, and the blank in "slow run" becomes an
        // underscore.
        Mel("zvkAnimation -tn \"walk\" -s 12 -e 10; zvkInit; zvkExport walk; zvkAnimation -tn \"slow run\" -s 20 -e "
            "24;");
        // This export falls in the middle of the scripted session. It has to write its own
        // animation alone and leave the declared takes for the save below.
        Export(options);
        EXPECT_THAT(Heads(), Contains(StartsWith("ANIM")).Times(1));
        // Without a name the take is "untitled", like the default take over the slider's range
        // that the save adds at the end.
        Mel("zvkAnimation -s 5 -e 6; zvkExport late;");
        EXPECT_TRUE(SaveFromMel());
        Mel("zvkTerminate");
        m_model = &Load();
    };

    exportTakes(kCycle);
    std::vector<std::tuple<std::string, float, float, u32>> cycles;
    for (ZBase* node : m_model->GetAnimCycles())
    {
        const ZAnimCycle& cycle = *NodeCast<ZAnimCycle>(node);
        // The x of "walk" equals the frame, so the first sample tells at which frame the sampling
        // really began.
        cycles.emplace_back(cycle.GetName(), cycle.GetStartFrame(), cycle.GetBoneAnims().at(1).translations[0].x,
                            cycle.GetNumFrames());
    }
    EXPECT_THAT(cycles, ElementsAre(FieldsAre("walk", 10, 10, 3), FieldsAre("slow_run", 20, 20, 5),
                                    FieldsAre("untitled", 5, 5, 2), FieldsAre("untitled", 1, 1, 3)));

    exportTakes(kTake);
    EXPECT_THAT(Heads(), IsSupersetOf({"ANIMATION_TAKE \"walk\"", "ANIMATION_TAKE \"slow_run\""}));
    // Two of the takes are called "untitled", so they are told apart by their ids. The set puts
    // them in that order, 3 to 6.
    std::set<std::tuple<u32, float, float>> takes;
    for (const ZAnimationTake* take : m_model->ListNodes<ZAnimationTake>())
        takes.emplace(take->GetId(), take->GetStartTime(), take->GetEndTime());
    // The two transforms have the ids 1 and 2.
    EXPECT_THAT(takes, ElementsAre(FieldsAre(3, 10, 12), FieldsAre(4, 20, 24), FieldsAre(5, 5, 6), FieldsAre(6, 1, 3)));
}

TEST_F(Animation, ATakeLeavesOutTheNodesThatTheFileHasNoChunkFor)
{
    WriteOptionFile("NewNode{_type = 'ikEffector', _header = 'TIP', _base = 'transform'}\n"
                    "InheritedNode{_type = 'joint', _header = 'LIMB'}");
    Node& sheet = AddShape("mesh", "sheet");
    Animate(sheet["pnts[0].pntx"], {{1, 0}});
    // The library has no class for a light of the common type.
    Select({AddShape("camera", "top").Set("orthographic", true), AddShape("light", "glow"),
            AddNode("ikEffector", "tip"), AddJoint("hip"), sheet});

    ExportSelection(kTake + "-mesh=0");
    m_model = &Load();
    EXPECT_THAT(AnimatedNames(), ElementsAre("glow", "hip", "sheet", "tip", "top"));
}

TEST_F(Animation, WeightsAreCountedAsTheirChunkListsThem)
{
    Node& prop = AddTransform("prop");
    for (const std::string type : {"parentConstraint", "lookAt"})
    {
        Node& constraint = AddConstraint(type, type + "1", prop);
        // The targets sit at the elements 1 and 4, so there is a gap before each of them.
        AddTarget(constraint, AddTransform(type + "First"), 0.25, 1);
        Animate(AddTarget(constraint, AddTransform(type + "Second"), 1, 4), {{1, 0.5}, {3, 1}});
        // An element without a target is not in the chunk.
        constraint.Set("target[6].targetWeight", 1);
    }

    ExportAndLoad(kTake + "-animTakeOptions=3");
    // Frame by frame, each sample with both weights; halfway between two keys of one slope the second is halfway too.
    EXPECT_THAT(TakeText(), HasSubstr(Indented(2, "ATTR weights\n{\n\tnum_streams 2\n\telements_per_sample 2\n"
                                                  "\tSAMPLED_KEYS\n\t{\n\t\t0.25 0.5\n\t\t0.25 0.75\n"
                                                  "\t\t0.25 1\n\t}\n\tFCURVE_STREAM\n")));
    // The curve belongs to element 4 but is found under 1, the position of that weight in the
    // chunk's list.
    const auto& curves = static_cast<const ZFCurveStream&>(*Attr("parentConstraint1", "weights")->GetStreams()[1]);
    EXPECT_NE(curves.FindCurve(ZAnimCurve::kWhole, 1), nullptr);
    // A look-at constraint is a BONE, of which a reader expects no pose.
    EXPECT_EQ(Attr("lookAt1", "weights")->GetStreams()[0]->GetStreamType(), kStreamCurves);

    ExportAndLoad(kTake + "-animTakeOptions=1");
    // With samples alone the look-at constraint has nothing to write, so its attribute is missing
    // altogether, while the other constraint keeps its single stream.
    EXPECT_EQ(Attr("parentConstraint1", "weights")->GetStreams().Size(), 1U);
    EXPECT_EQ(Attr("lookAt1", "weights"), nullptr);
}

TEST_F(Animation, ABlendShapesWeightsAfterAGapAreThoseOfItsShapes)
{
    const auto addTriangle = [](const char* name) -> Node& {
        return AddMesh(name, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 1, 2}});
    };
    Node& faces = AddNode("blendShape", "faces");
    Deform(faces, addTriangle("head"));
    // The shapes sit at the weights 0 and 5. The four unused places between them are not counted,
    // so the second shape's value and curve have the index 1.
    AddBlendTarget(faces, addTriangle("smile"), 0).Set(0.25);
    Animate(AddBlendTarget(faces, addTriangle("frown"), 5), {{1, 0.5}, {3, 1}});

    ExportAndLoad(kTake);
    EXPECT_THAT(ValueAt("faces", "weights", 1), ElementsAre(0.25, 0.5));
    const auto& curves = static_cast<const ZFCurveStream&>(*Attr("faces", "weights")->GetStreams()[1]);
    EXPECT_NE(curves.FindCurve(ZAnimCurve::kWhole, 1), nullptr);
}

TEST_F(Animation, SampledArraysFollowTheSceneAtEveryFrame)
{
    // The sample's "breath" is keyed 0, 1, 0 at frames 1, 12 and 24.
    ResetScene();
    BuildSampleScene();
    SetTimeRange(1, 24);
    Node& prop = AddTransform("prop");
    Node& constraint = AddConstraint("parentConstraint", "hold", prop);
    AddTarget(constraint, AddTransform("still"), 0.25, 1);
    Animate(AddTarget(constraint, AddTransform("moving"), 1, 4), {{1, 0.5}, {6, 1}});
    // Weights that no attribute feeds: one set on the target's element itself, one keyed there.
    Node& grip = AddConstraint("parentConstraint", "grip", AddTransform("cup"));
    for (const char* target : {"rest", "lift"})
        AddTarget(grip, AddTransform(target));
    // Without the connection the constraint reads the weight stored on the target's element, which
    // is then set or keyed directly below.
    for (const char* weight : {"target[0].targetWeight", "target[1].targetWeight"})
        Disconnect(grip[weight]);
    grip["target[0].targetWeight"].Set(0.5);
    Animate(grip["target[1].targetWeight"], {{1, 0.25}, {24, 1}});
    // Reads the weights as the scene has them at the current frame, so `SetFrame` has to come
    // before each use.
    const auto weights = [](const char* node, const std::vector<const char*>& plugs) {
        std::vector<double> values;
        for (const char* plug : plugs)
            values.push_back(GetNode(node)[plug].Number());
        return values;
    };

    for (const std::string form : {"-ascii=1", "-ascii=0"})
    {
        ExportAndLoad(kTake + "-animTakeOptions=3;" + form);
        // Frames with keys and frames between them, so that both the exact values and the
        // interpolated ones are compared.
        for (const int frame : {1, 6, 12, 18, 24})
        {
            SetFrame(frame);
            const auto at = static_cast<float>(frame);
            EXPECT_THAT(ValueAt("breath", "weights", at), Near(weights("breath", {"weight[0]"}))) << frame;
            EXPECT_THAT(ValueAt("hold", "weights", at),
                        Near(weights("hold", {"target[1].targetWeight", "target[4].targetWeight"})))
                << frame;
            EXPECT_THAT(ValueAt("grip", "weights", at),
                        Near(weights("grip", {"target[0].targetWeight", "target[1].targetWeight"})))
                << frame;
        }
        // By the keys alone.
        EXPECT_THAT(ValueAt("breath", "weights", 12), ElementsAre(FloatNear(1, 1e-6F)));
        // A lattice's points are compounds, which no array of numbers can hold: its keys make no stream, not a pose of
        // zeros.
        EXPECT_EQ(Attr("cageShape", "points"), nullptr);
        EXPECT_THAT(AnimatedNames(), Not(Contains("cageShape")));
    }
}

TEST_F(Animation, ASecondSaveOfASessionRepeatsTheDefaultTakeAndStillLoads)
{
    AddTransform("prop");
    Mel("optionVar -sv \"ZVK ExportOptions\" \"" + kTake + "\"; zvkInit; zvkExport prop;");
    EXPECT_TRUE(SaveFromMel());
    // The second save writes the default take once more, so the file has two takes of one name.
    // `AnimatedNames` reads the first of them.
    EXPECT_TRUE(SaveFromMel());
    Mel("zvkTerminate");
    EXPECT_THAT(Heads(), Contains("ANIMATION_TAKE \"untitled\"").Times(2));
    m_model = &Load();
    EXPECT_THAT(AnimatedNames(), ElementsAre("prop"));
}

TEST_F(Animation, TheSampleLoadsWithEveryKindOfStreamInBothForms)
{
    ResetScene();
    BuildSampleScene();
    for (const std::string& chunk : {kTake, kCycle})
    {
        for (const char* options : {"-ascii=1", "-ascii=0", "-ascii=0;-particles=0;-constraints=0"})
        {
            ExportAndLoad(chunk + "-animTakeOptions=3;" + options);
            // The two counts are added, so one check serves for both options: each export has
            // either a take or a cycle, not both.
            EXPECT_EQ(m_model->ListNodes<ZAnimationTake>().Size() + m_model->GetAnimCycles().Size(), 1U);
            EXPECT_THAT(Errors(), IsEmpty()) << chunk << options;
        }
    }
}

TEST_F(Animation, AFailureWhileReadingACurveLeavesAFileThatLoads)
{
    WriteOptionFile("ExtendedNode{_type = 'transform', _anim = true}");
    Node& prop = AddTransform("prop");
    const std::string curve = Animate(prop["translateX"], {{1, 0}, {2, 1}, {3, 5}}).Name();
    Animate(prop["translateY"], {{1, 0}, {3, 5}});

    // One value is read before the failure at the second key. The curve keeps that one key of its
    // three, and the other curve keeps both of its own.
    FailCall("MFnAnimCurve::value", {curve, 1});
    ExportAndLoad(kTake + "-animTakeOptions=2");
    // The options ask for curves alone, so the first stream is the one with the curves, which the
    // cast relies on.
    const auto& curves = static_cast<const ZFCurveStream&>(*Attr("prop", "translate")->GetStreams()[0]).GetCurves();
    EXPECT_EQ(curves[0].GetNumKeys(), 1U);
    EXPECT_EQ(curves[1].GetNumKeys(), 2U);

    FailCall("MFnAnimCurve::value", {curve, 1});
    ExportAndLoad(kCycle + "-animTakeOptions=2");
    EXPECT_EQ(Cycle().GetCurveLists()[0].curves[0].keys.Size(), 1U);
    EXPECT_EQ(Cycle().GetCurveLists()[0].curves[1].keys.Size(), 2U);
    // One error for each of the two exports; the rest of each file is still written and loads.
    EXPECT_THAT(Errors(), SizeIs(2));
}

TEST_F(Animation, AnUnreadableBoneGetsBlankSamplesButATimeThatCannotBeSetStopsACycle)
{
    AddTransform("prop").Set("translate", {1, 2, 3});
    SetTimeRange(1, 1);

    // Its own chunk reads the scale first.
    FailCall("MFnTransform::getScale", {"prop", 1});
    // The blank row is the rotation (0, 0, 0, 1) with zeros for translation and scale, so the
    // translation (1, 2, 3) is not written in part. The row stays in place, which keeps the number
    // of rows equal to the number of frames.
    EXPECT_THAT(Export(kCycle), HasSubstr("\t{\n\t\t0 0 0 1 0 0 0 0 0 0\n\t}\n"));
    EXPECT_THAT(Errors(), SizeIs(1));

    // Without the right time each sample would show some other frame, so here the export itself
    // fails. The count of 2 includes the error of the export before.
    FailCall("MAnimControl::setCurrentTime");
    EXPECT_FALSE(TryExport(kCycle));
    EXPECT_THAT(Errors(), SizeIs(2));
}

} // namespace
} // namespace ZVK
