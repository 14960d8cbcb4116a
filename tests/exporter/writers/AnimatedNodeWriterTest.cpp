/*
 * Samples the animated attributes of single nodes over two frames and checks the series or the
 * text written from them. `Sampled` puts a node into the context, looks for its record in the four
 * lists and runs the sampler that goes with the list; `Block` writes such a record and evens out
 * its white space, so that tests can match a piece of it on one line. Options, keys and failures
 * that a test needs have to be set before it calls `Sampled`.
 */
#include "writers/AnimatedNodeWriter.h"
#include "exporter/ContextFixture.h"
#include "writers/Samplers.h"

#include <cmath>

namespace ZVK
{
namespace
{

using namespace host;
using namespace testing;

/// Records of every family, without regard to the chunks of their nodes.
class SampledRecords : public ContextFixture
{
protected:
    /// The node's record, sampled at the frames 1 and 2.
    AnimatedNode Sampled(const MObject& node)
    {
        context.AddNodeToContext(node);
        const std::pair<const std::vector<AnimatedNode>&, const RecordSampler&> lists[] = {
            {context.GetMaterialAnimatedNodes(), kShaderSampler},
            {context.GetTransformAnimatedNodes(), kFieldSampler},
            {context.GetDeformerAnimatedNodes(), kDeformerSampler},
            {context.GetShapeAnimatedNodes(), kLightCameraVolumeSampler},
        };
        for (const auto& [records, sampler] : lists)
        {
            const auto found = std::ranges::find(records, node, &AnimatedNode::node);
            if (found == records.end())
                continue;
            // The list is const, so the samples go into a copy. `Prepare` has to run once before
            // the first frame, and the context's own record gets no samples from here.
            AnimatedNode record = *found;
            sampler.Prepare(record);
            for (const double frame : {1, 2})
            {
                // The time is set first, as the sampler reads the node as it stands at the current
                // frame.
                SetFrame(frame);
                sampler.sample(record);
            }
            return record;
        }
        // This marks the test as failed but does not leave the function, which still has to return
        // a record.
        ADD_FAILURE() << "no record";
        return AnimatedNode(node);
    }

    /// The record's block, with one blank for each run of white space.
    static std::string Block(const AnimatedNode& record)
    {
        std::string words;
        // Any character up to the blank counts as white space and becomes a blank, unless the text
        // already ends with one: a brace, a line break, two tabs and a 0 come out as "{ 0".
        for (const char c : Written([&](ExportStream& out) { AnimatedNodeWriter(record).WriteAnimatedNode(out); }))
        {
            if (c > ' ' || !words.ends_with(' '))
                words += std::max(c, ' ');
        }
        return words;
    }
};

TEST_F(SampledRecords, EachFamilyIsSampledFromItsOwnAttributes)
{
    const struct
    {
        const char* type;
        const char* plug;
        const char* name;
        const char* keys; ///< as the plug goes from 0 to 1
    } cases[] = {
        {"lambert", "colorG", "diffuse", "4 SAMPLED_KEYS { 0.5 0 0.5 1 0.5 1 0.5 1 }"},
        {"anisotropic", "spreadY", "correlation_y", "1 SAMPLED_KEYS { 0 1 }"},
        {"jiggle", "damping", "damping", "1 SAMPLED_KEYS { 0 1 }"},
        {"sculpt", "startPositionZ", "start_position", "3 SAMPLED_KEYS { 0 0 0 0 0 1 }"},
        {"wire", "localIntensity", "local_intensity", "1 SAMPLED_KEYS { 0 1 }"},
        {"spotLight", "dropOff", "drop_off", "1 SAMPLED_KEYS { 0 1 }"},
        {"orientConstraint", "offsetX", "offset", "3 SAMPLED_KEYS { 0 0 0 1 0 0 }"},
        // These have no plug in their series, and so no curves.
        {"phong", "cosinePower", "shininess", "1 SAMPLED_KEYS { 0 1 } }"},
        // Distances and speeds grow with the scaling factor, as they do in the chunk.
        {"camera", "nearClipPlane", "near", "1 SAMPLED_KEYS { 0 10 } }"},
        {"renderBox", "sizeY", "y_size", "1 SAMPLED_KEYS { 0 10 }"},
        {"pointConstraint", "offsetX", "offset", "3 SAMPLED_KEYS { 0 0 0 10 0 0 }"},
        {"vortexField", "maxDistance", "max_distance", "1 SAMPLED_KEYS { 0 10 }"},
        {"airField", "speed", "speed", "1 SAMPLED_KEYS { 0 10 }"},
        {"newtonField", "minDistance", "min_distance", "1 SAMPLED_KEYS { 0 10 }"},
        {"dragField", "useDirection", "use_direction", "1 SAMPLED_KEYS { 0 1 }"},
        {"gravityField", "directionX", "direction", "3 SAMPLED_KEYS { 0 -1 0 1 -1 0 }"},
        {"turbulenceField", "phaseY", "phase", "3 SAMPLED_KEYS { 0 0 0 0 1 0 }"},
        {"volumeAxisField", "awayFromCenter", "speed_away_from_center", "1 SAMPLED_KEYS { 0 1 }"},
    };
    options.scalingFactor = 10;
    // The value 3 asks for both samples and curves, hence the two streams of most cases.
    options.animTakeOptions = 3;
    for (const auto& each : cases)
    {
        const std::string type = each.type;
        const bool isShape = type == "camera" || type == "spotLight" || type == "renderBox";
        const std::string name = type + each.plug;
        Node& node = isShape ? AddShape(type, name) : AddNode(type, name);
        // The keys lie on the two frames that `Sampled` visits, so the samples are exactly 0 and
        // 1, whatever the curve does between them. With the scaling factor 10 a distance of 1 is
        // expected as 10.
        Animate(node[each.plug], {{1, 0}, {2, 1}});
        // The second closing brace in the keys of these two types ends the attribute right after
        // its samples, which proves that no other stream follows.
        const char* numStreams = type == "phong" || type == "camera" ? "1" : "2";
        EXPECT_THAT(Block(Sampled(node)), HasSubstr(std::string("ATTR ") + each.name + " { num_streams " + numStreams +
                                                    " elements_per_sample " + each.keys));
    }
    EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(SampledRecords, EveryAttributeOfAFieldOrEmitterButSpreadGetsASamplePerFrame)
{
    Node& emitter = AddNode("pointEmitter", "source");
    Connect(emitter["output[0]"], AddShape("particle", "dust")["newParticles[0]"]);
    // The braces hold four numbers and not eight: two equal samples of a colour are written once.
    EXPECT_THAT(Block(Sampled(emitter)),
                AllOf(HasSubstr("num_animated_attrs 8 "), Not(HasSubstr("spread")), HasSubstr("{ 0.5 0.5 0.5 1 }")));

    for (const std::string kind :
         {"air", "drag", "gravity", "newton", "radial", "turbulence", "uniform", "volumeAxis", "vortex"})
    {
        // The count in the text has to match the record's own list, so an attribute dropped for
        // want of samples would show as a lower number.
        const AnimatedNode record = Sampled(AddNode(kind + "Field", kind));
        EXPECT_THAT(Block(record), HasSubstr("num_animated_attrs " + std::to_string(record.attributes.size()) + ' '));
    }
}

TEST_F(SampledRecords, AFailedQueryCostsTheRestOfThatFrame)
{
    Node& camera = AddShape("camera", "eye");
    FailCall("MFnCamera::nearClippingPlane", {"", 0, true});
    const AnimatedNode record = Sampled(camera);
    // The query fails at frame 1, which leaves a 0 there, and works at frame 2, which gives 0.1.
    // The far plane is read after the near one, so it misses frame 1 and ends up with a single
    // sample.
    EXPECT_THAT(record.floatSeries.at("near").samples, ElementsAre(0, 0.1));
    EXPECT_THAT(record.floatSeries.at("far").samples, ElementsAre(1000));
    EXPECT_THAT(Errors(), SizeIs(1));
}

TEST_F(SampledRecords, AComponentThatCannotBeReadGivesNoMadeUpSample)
{
    Node& sculpt = AddNode("sculpt", "dent");
    AnimatedNode record = Sampled(sculpt);
    // Two components are read before the failure hits the third. The whole sample is then refused,
    // and the series keeps the two that `Sampled` took.
    FailCall("MPlug::getValue", {"dent", 2});
    EXPECT_FALSE(record.SampleVectorPlugs("start_position"));
    EXPECT_THAT(record.vectorSeries.at("start_position").samples, SizeIs(2));
}

TEST_F(SampledRecords, PointsAreCurvesAloneUnderTheirLogicalIndex)
{
    Node& mesh = AddShape("mesh", "sheet");
    // Element 7 is the one element in use, so a physical index would be written as 0. The z of a
    // point is component 2.
    Animate(mesh["pnts[7].pntz"], {{1, 0}});
    EXPECT_THAT(Block(Sampled(mesh)),
                AllOf(HasSubstr("ATTR points { num_streams 1 elements_per_sample 3 FCURVE_STREAM { num_fcurves 1 "),
                      HasSubstr("component 2 index 7 ")));

    Node& lattice = AddShape("lattice", "cage");
    Animate(lattice["controlPoints[1].xValue"], {{1, 0}});
    EXPECT_THAT(Block(Sampled(lattice)), Not(HasSubstr("POSE_KEY")));
}

TEST_F(SampledRecords, ACurveFromTimeToTimeGivesFramesOfTheScene)
{
    Node& curve = AddNode("animCurveTT", "warp");
    // The key's time and its value are both times: frames 24 and 48 at 24 a second are one and two
    // seconds.
    curve.Edit<Curve>().keys = {{24, 48}};
    Node& jiggle = AddNode("jiggle", "wobble");
    Connect(curve["output"], jiggle["damping"]);
    // At 30 frames a second the same two times are the frames 30 and 60, so the value has to be
    // converted along with the time. The -1 for component and index is what a plain single
    // attribute gets.
    MTime::setUIUnit(MTime::kNTSCFrame);
    EXPECT_THAT(Block(Sampled(jiggle)), HasSubstr("component -1 index -1 30 60 "));
}

} // namespace
} // namespace ZVK
