/*
 * Checks which animated attributes the context records for each kind of node, and which plugs and
 * samples stand behind them. Most tests build a small scene, add a node to the context and read
 * the resulting AnimatedNode from the list for shapes, materials, deformers or transforms. A
 * record keeps its rows in order in attributes, and the series in maps keyed by the row's name, so
 * a row can be listed without having a series. The last test covers the parsing of component
 * suffixes and needs no scene.
 */
#include "exporter/ContextFixture.h"

using namespace ZVK;
using namespace host;
using namespace testing;

namespace
{

class AnimatedNodes : public ContextFixture
{
protected:
    // Puts a space after each name, the last included, so the expected strings end in a space.
    // Comparing one string checks order and repeats as well.
    static std::string Names(const AnimatedNode& record)
    {
        std::string names;
        for (const AnimatedAttribute& attribute : record.attributes)
            names += attribute.name + ' ';
        return names;
    }

    // Clears the context first, so that index 0 is this node's record however often the helper is
    // called, and so that changed options take effect. The reference points into the context and
    // must not be used after the next call. A node that gets no record makes at(0) throw.
    const AnimatedNode& TransformRecord(const MObject& node)
    {
        context.Clear();
        context.AddNodeToContext(node);
        return context.GetTransformAnimatedNodes().at(0);
    }
};

} // namespace

TEST_F(AnimatedNodes, AMissingAttributeCostsItsSeriesButForAFloat)
{
    AnimatedNode record(AddTransform("t"));
    // A float whose attribute is missing still gets a series, with a null plug. The second row
    // named near is listed too but does not replace that series, so the plug stays null.
    record.AddAnimatedAttribute(AnimatedAttribute::kFloat, "near", "none", 3);
    record.AddAnimatedAttribute(AnimatedAttribute::kFloat, "near", "tx", 3);
    // tx has no children, yet the series gets its three component names with null plugs.
    record.AddAnimatedAttribute(AnimatedAttribute::kColour, "flat", "tx", 3);
    record.AddAnimatedAttribute(AnimatedAttribute::Type{9}, "unknown", "tx", 3);
    EXPECT_THAT(Errors(), IsEmpty());
    // A missing attribute of another type reports one error and leaves no series, so the later
    // push to it returns false although the row is listed.
    record.AddAnimatedAttribute(AnimatedAttribute::kBool, "on", "none", 3);

    EXPECT_EQ(Errors().size(), 1u);
    EXPECT_EQ(Names(record), "near near flat unknown on ");
    EXPECT_TRUE(record.floatSeries.at("near").plug.isNull());
    EXPECT_THAT(record.colourSeries.at("flat").names, ElementsAre("r", "g", "b"));
    EXPECT_TRUE(record.colourSeries.at("flat").plugs[0].isNull());
    EXPECT_FALSE(record.PushBoolSample("on", true));
}

TEST_F(AnimatedNodes, TheTablesGiveEachKindItsRows)
{
    const std::string transform = "translate rotation scale visible ";
    const std::string field = transform + "magnitude attenuation max_distance use_max_distance per_vertex ";
    const std::string light = "intensity colour shadow_colour ";
    const std::string shadows = "shadow_radius decay_rate depth_map_filter_size depth_map_resolution depth_map_bias ";
    const std::pair<MObject, std::string> cases[] = {
        {AddJoint("joint"), transform},
        {AddNode("aimConstraint", "aim"), transform + "weights offset "},
        {AddNode("parentConstraint", "parent"), transform + "weights "},
        {AddNode("uniformField", "uniform"), field + "direction "},
        {AddNode("turbulenceField", "turbulence"), field + "frequency phase "},
        {AddNode("phong", "phong"), "ambient diffuse emission transparency specular shininess "},
        {AddShape("ambientLight", "ambient"), light},
        {AddShape("directionalLight", "sun"), light + shadows + "shadow_angle "},
        {AddShape("camera", "camera"), "aspect near far horiz_aspect vert_aspect "},
        {AddShape("nurbsCurve", "curve"), "points "},
        {AddNode("skinCluster", "skin"), ""},
        {AddNode("wire", "wire"), "wire_scale wire_dropoff local_intensity rotation "},
    };
    for (const auto& [node, names] : cases)
    {
        context.Clear();
        context.AddNodeToContext(node);
        // Transforms come last because adding a shape also adds its parents; with that list first,
        // a light would be compared with its transform's rows.
        for (const auto* list : {&context.GetShapeAnimatedNodes(), &context.GetMaterialAnimatedNodes(),
                                 &context.GetDeformerAnimatedNodes(), &context.GetTransformAnimatedNodes()})
        {
            if (list->empty())
                continue;
            EXPECT_EQ(Names(list->front()), names);
            break;
        }
        EXPECT_NE(context.IdForNode(node), 0u);
    }
    EXPECT_THAT(Errors(), IsEmpty());

    // The wire is the last case and nothing clears the context after the loop, so its record is
    // still there. It is copied, which keeps the pushed sample out of the context.
    AnimatedNode wire = context.GetDeformerAnimatedNodes().at(0);
    // Pushing to index 1 first creates element 0 as well, with no samples.
    EXPECT_TRUE(wire.PushFloatArraySample("wire_scale", 1, 0.5));
    EXPECT_THAT(wire.floatArraySeries.at("wire_scale").elements,
                ElementsAre(Field(&FloatSeries::samples, IsEmpty()), Field(&FloatSeries::samples, ElementsAre(0.5))));
}

TEST_F(AnimatedNodes, TransformRowsFollowTheOptions)
{
    Node& aim = AddNode("aimConstraint", "aim");
    // Each pair is an option value and the flags that every row of the record must then carry; 0
    // and 4 give the same flags.
    for (const auto& [option, flags] : {std::pair(0, 1), {2, 2}, {3, 3}, {4, 1}})
    {
        options.animTakeOptions = option;
        EXPECT_THAT(TransformRecord(aim).attributes, Each(Field(&AnimatedAttribute::flags, flags)));
    }
    // Without constraints the aim node falls back to the plain transform rows and loses weights
    // and offset.
    options.constraints = false;
    EXPECT_EQ(Names(TransformRecord(aim)), "translate rotation scale visible ");
}

TEST_F(AnimatedNodes, OnlyAnEmitterOfParticlesHasARecord)
{
    Node& emitter = AddNode("pointEmitter", "emitter");
    context.AddNodeToContext(emitter);
    EXPECT_THAT(context.GetTransformAnimatedNodes(), IsEmpty());

    // The connection to a particle shape is what turns the emitter into a recorded node; before
    // it, the transform list stayed empty.
    Connect(emitter["message"], AddShape("particle", "dust").Add(attr::Message("from"))["from"]);
    EXPECT_THAT(Names(TransformRecord(emitter)),
                EndsWith("max_distance min_distance direction spread particle_color "));
}

TEST_F(AnimatedNodes, WeightsAfterAGapAreReadFromThePlugsThatDriveThem)
{
    // Only targets 0 and 3 exist. The second weight is therefore at position 1 but named [3], and
    // its plug is the source leadW3, not the target weight it drives.
    Node& constraint = AddNode("pointConstraint", "follow").Add(attr::Double("leadW3"));
    constraint.Set("target[0].targetWeight", 1);
    Connect(constraint["leadW3"], constraint["target[3].targetWeight"]);

    const std::vector<FloatSeries>& weights = TransformRecord(constraint).floatArraySeries.at("weights").elements;
    ASSERT_EQ(weights.size(), 2u);
    EXPECT_EQ(weights[1].name, "[3]");
    EXPECT_STREQ(weights[1].plug.info().asChar(), "follow.leadW3");
}

TEST_F(AnimatedNodes, AnimatedPointsPastUnconnectedOnesAreFound)
{
    Node& mesh = AddShape("mesh", "box").Set("pnts[0]", {1, 0, 0}).Set("pnts[1]", {1, 0, 0});
    // Only the y child of point 7 gets a curve. Points 0 and 1 hold plain values and give no
    // series, while x and z of point 7 come along without curves.
    Animate(mesh["pnts[7]"].Child(1), {{1, 0}, {2, 1}});
    context.AddNodeToContext(mesh);

    const AnimatedNode& record = context.GetShapeAnimatedNodes().at(0);
    const std::vector<VectorSeries>& points = record.vectorArraySeries.at("points").elements;
    ASSERT_EQ(points.size(), 1u);
    EXPECT_THAT(points[0].names, ElementsAre("[7].x", "[7].y", "[7].z"));
    EXPECT_EQ(CountAnimCurveInputs(points[0].plugs[0]), 0);
    EXPECT_EQ(CountAnimCurveInputs(points[0].plugs[1]), 1);
    EXPECT_EQ(record.attributes.at(0).flags, AnimatedAttribute::kCurves);
}

TEST(ComponentNames, GiveOnlyWhatTheyHold)
{
    // Each row is a text, its index and its component, where -1 means that the output was left
    // alone. After the dot only the first letter counts, so [3].wide gives 3 for w, and an unknown
    // letter still leaves the index set. Without brackets a single letter is accepted, but rb is
    // not.
    const std::tuple<const char*, int, int> cases[] = {
        {"[12]", 12, -1}, {"[3].y", 3, 1}, {"[3].wide", 3, 3}, {"[3].q", 3, -1}, {"[3].", 3, -1},
        {"b", -1, 2},     {"rb", -1, -1},  {"[", -1, -1},      {"", -1, -1},
    };
    for (const auto& [text, index, component] : cases)
    {
        std::pair parsed(-1, -1);
        ParseComponentSuffix(text, &parsed.first, &parsed.second);
        EXPECT_EQ(parsed, std::pair(index, component)) << text;
    }
}
