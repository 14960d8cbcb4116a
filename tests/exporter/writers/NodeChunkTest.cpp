/*
 * Tests the functions that open and close a node's chunk, declare custom node types and write
 * extra attributes, by calling them directly on a text stream instead of exporting a scene. Lua
 * definitions, the options and the context's ids are shared state: they decide which keyword, id
 * and attributes a node gets. A test therefore sets up definitions and options first and then
 * compares what Written returns. Several tests change an option between two calls to show that it
 * is read at the time of writing.
 */
#include "writers/NodeChunk.h"

#include "exporter/ContextFixture.h"
#include "support/Messages.h"
#include "writers/Declarations.h"

#include <maya/MDoubleArray.h>
#include <maya/MPointArray.h>
#include <maya/MStringArray.h>

using namespace ZVK;
using namespace host;
using namespace testing;

namespace
{

class NodeChunks : public ContextFixture
{
protected:
    static std::string Chunk(const MObject& node, const char* keyword)
    {
        // The footer is written only if the header succeeded, so a failed header gives no half
        // chunk to compare.
        return Written(
            [&](ExportStream& out) { EXPECT_TRUE(WriteNodeHeader(out, node, keyword) && WriteNodeFooter(out, node)); });
    }

    /// What the closer adds to a chunk.
    static std::string Extras(const MObject& node, const ExtraAttributeWriter& callback = nullptr)
    {
        const std::string text = Written([&](ExportStream& out) {
            // The footer expects the indentation that a header would have left, and this supplies
            // it without the header's text.
            IndentIn(out);
            EXPECT_TRUE(callback ? WriteNodeFooterWithCallback(out, node, callback) : WriteNodeFooter(out, node));
        });
        // The added line break lets a chunk without extras pass, whose text is just the closing
        // brace. Cutting the last two characters then leaves an empty string.
        EXPECT_THAT('\n' + text, EndsWith("\n}\n"));
        return text.substr(0, text.size() - 2);
    }

    static std::string Block(const std::string& lines) { return "\tEXTRA_ATTRIBUTES\n\t{\n" + lines + "\t}\n"; }

    std::string Declarations()
    {
        // The definitions of new types are passed in as the context found them in use. Inherited
        // types are not passed, and the tests below see them declared without any node.
        return Written([&](ExportStream& out) { WriteCustomNodeDecls(out, context.GetUsedNewNodeDefs()); });
    }

    static std::string Inherited(const std::string& base, const std::string& header)
    {
        return "INHERITED_NODE\n{\n\tbase_type " + base + "\n\theader " + header + "\n}\n";
    }
};

} // namespace

TEST_F(NodeChunks, OpenWithTheShortestNameAndTheRegisteredOrANewId)
{
    Node& arm = AddTransform("hero:arm", &AddTransform("hero:left"));
    Node& other = AddTransform("hero:arm", &AddTransform("hero:right"));
    // Registering the arm gives it the id 1. The other arm is unknown to the context, so writing
    // its header gives it the next id, 2.
    context.AddNodeToContext(arm);

    EXPECT_EQ(Chunk(other, "BONE"), "BONE hero:right|hero:arm\n{\n\tid 2\n}\n");
    options.stripNamespaces = true;
    EXPECT_EQ(Chunk(arm, "BONE"), "BONE left|arm\n{\n\tid 1\n}\n");

    // A null object is refused before anything is written, with one error.
    EXPECT_EQ(Written([](ExportStream& out) { EXPECT_FALSE(WriteNodeHeader(out, MObject(), "BONE")); }), "");
    EXPECT_EQ(Errors().size(), 1u);
}

TEST_F(NodeChunks, AnInheritedTypeIsDeclaredOverTheBodyThatIsWritten)
{
    // The mesh is named by its API constant and the others by their node types; both spellings are
    // accepted.
    Lua(R"(InheritedNode{_type="kMesh", _header="A"} InheritedNode{_type="joint", _header="B"}
           InheritedNode{_type="renderBox", _header="C"} InheritedNode{_type="skinCluster", _header="D"}
           InheritedNode{_type="nurbsCurve", _header="E"})");
    const std::string rest =
        Inherited("JOINT", "B") + Inherited("VOLUME_BOX", "C") + Inherited("SKIN", "D") + Inherited("NURBS_CURVE", "E");
    EXPECT_EQ(Declarations(), Inherited("POLYGON_MESH", "A") + rest);
    // The definitions are not read again here. The base of a mesh is chosen while the declaration
    // is written, so version 3 turns POLYGON_MESH into MESH.
    options.version = 3;
    EXPECT_EQ(Declarations(), Inherited("MESH", "A") + rest);

    Node& curve = AddShape("nurbsCurve", "curve");
    EXPECT_THAT(Chunk(curve, "NURBS_CURVE"), StartsWith("E curveShape\n"));
    // The header "E" replaces the keyword only where it matches the declared base. The same node
    // written as a BEZIER_CURVE has another body and keeps its keyword.
    EXPECT_THAT(Chunk(curve, "BEZIER_CURVE"), StartsWith("BEZIER_CURVE curveShape\n"));
    EXPECT_THAT(Warnings(), IsEmpty());
}

TEST_F(NodeChunks, AnInheritedTypeThatCouldNotBeReadIsLeftUndeclared)
{
    // "MARK" is defined twice, and the first definition, the locator's, keeps it. "TWO WORDS"
    // could not be read back as one keyword. Each refusal gives a warning, in the order of the
    // definitions.
    Lua(R"(InheritedNode{_type="unheardOf", _header="ODD"} InheritedNode{_type="locator", _header="MARK"}
           InheritedNode{_type="joint", _header="HW_SHADER"} InheritedNode{_type="camera", _header="TWO WORDS"}
           InheritedNode{_type="transform", _header="MARK"} InheritedNode{_type="mesh", _header="INFO"})");

    EXPECT_EQ(Declarations(), Inherited("LOCATOR", "MARK"));
    EXPECT_THAT(Warnings(), ElementsAre(HasSubstr("unheardOf"), HasSubstr("HW_SHADER"), HasSubstr("TWO WORDS"),
                                        HasSubstr("transform"), HasSubstr("INFO")));
    // A refused definition must not leak into the chunks: the nodes are written with their usual
    // keywords.
    EXPECT_THAT(Chunk(AddJoint("joint"), "JOINT"), StartsWith("JOINT joint\n"));
    EXPECT_THAT(Chunk(AddTransform("group"), "BONE"), StartsWith("BONE group\n"));
}

TEST_F(NodeChunks, NewTypesInUseAreDeclaredInTheOrderOfTheirCalls)
{
    for (const char* type : {"a", "z"})
    {
        DefineNodeType(type, "pluginNode");
        AddNode(type, type);
    }
    // The nodes were made as "a" and then "z", but the definitions name "z" first, and that order
    // is expected. "unused" has no node and is left out. Without a _base the declaration says
    // none.
    Lua(R"(NewNode{_type="z", _header="Z", _base="shader"} NewNode{_type="unused"} NewNode{_type="a", _header="A"})");
    // The used types are known only after the scene has been collected.
    context.CollectScene();

    EXPECT_EQ(Declarations(), "NEW_NODE\n{\n\tbase_type shader\n\ttype_name z\n\theader Z\n}\n"
                              "NEW_NODE\n{\n\tbase_type none\n\ttype_name a\n\theader A\n}\n");
}

TEST_F(NodeChunks, ADataProcedureReceivesTheHeaderAndTheNameAsPlainText)
{
    ASSERT_TRUE(RunMel(R"(global proc string both(string $header, string $node) { return $header + "/" + $node; })"));
    // The header contains a quote, a semicolon and a backslash. If it were pasted into the MEL
    // call unescaped, it would end the string early and change the command.
    Lua(R"(NewNode{_type="joint", _header=[[A" x; "\]], _data_func="both"}
           NewNode{_type="transform", _data_func="missing"})");

    EXPECT_EQ(Written([](ExportStream& out) {
                  // A procedure that does not exist is no failure: the transform adds no text and
                  // the call still returns true.
                  EXPECT_TRUE(WriteNewNodeData(out, AddJoint("hero:hip")) && WriteNewNodeData(out, AddTransform("t")));
              }),
              R"(A" x; "\/hero:hip)"
              "\n");
}

TEST_F(NodeChunks, PathNamesAreWorkedOutAgainAfterADataProcedure)
{
    ASSERT_TRUE(RunMel(R"(global proc string nothing(string $header, string $node) { return ""; })"));
    Lua(R"(NewNode{_type="locator", _data_func="nothing"})");
    Node& knee = AddTransform("knee", &AddTransform("hip"));
    // While this object lives, path names are kept after their first use, so it must exist before
    // the name is asked for below.
    const ScopedPathNames names;
    EXPECT_EQ(PartialPathName(knee), "knee");

    // What a script of the user's could do: the knee's one path becomes two.
    AddInstance(knee, AddTransform("spare"));
    EXPECT_EQ(PartialPathName(knee), "knee") << "the names are kept";
    // A data procedure may change the scene, so running one must discard the kept names. The knee
    // is then named afresh as "hip|knee", since "knee" alone now fits two paths.
    Written([](ExportStream& out) { EXPECT_TRUE(WriteNewNodeData(out, AddShape("locator", "mark"))); });
    EXPECT_EQ(PartialPathName(knee), "hip|knee");
    EXPECT_EQ(FullPathName(knee), "|hip|knee");
}

TEST_F(NodeChunks, DynamicAttributesAreWrittenByTheirKind)
{
    MStringArray words;
    words.append("a b");
    MDoubleArray weights;
    weights.append(0.5);
    MPointArray points;
    points.append({1, 2, 3});
    Node& node = AddTransform("t");
    node.Add(attr::Bool("on", "", true)).Add(attr::Enum("mode", "", 2)).Add(attr::Distance("reach", "", 0.25));
    node.Add(attr::String("path")).Set("path", "C:\\new").Add(attr::Message("link")).Add(attr::Matrix("pose"));
    node.Add(attr::Colour("tint", "", {1, 0.5, 0})).Add(attr::Generic("skipped"));
    node.Add(attr::Compound("quad", "", {attr::Int("q0", "", 7), attr::Int("q1"), attr::Int("q2"), attr::Int("q3")}));
    // The array is sparse: elements 0 and 9 are written as two values side by side, and their
    // indices are lost.
    node.Add(attr::Int("ids").Array()).Set("ids[0]", 4).Set("ids[9]", 5).Add(attr::Message("links").Array());
    node.Add(attr::String("tags").Array()).Set("tags[0]", "x");
    node.Add(attr::Typed("words", "", MFnData::kStringArray)).Set("words", MakeData(MFn::kStringArrayData, words));
    node.Add(attr::Typed("weights", "", MFnData::kDoubleArray))
        .Set("weights", MakeData(MFn::kDoubleArrayData, weights));
    node.Add(attr::Typed("points", "", MFnData::kPointArray)).Set("points", MakeData(MFn::kPointArrayData, points));
    node.Add(attr::Typed("unset", "", MFnData::kIntArray)).Add(attr::Double3("aim", "", {1, 2, 3}));
    node.Add(attr::Tuple("cell", "", {attr::Int("row", "", 4), attr::Int("column", "", 5)}))
        .Add(attr::Time("cue", "", 12));

    // Dynamic attributes need their option. Without it nothing is added, and with it a node that
    // has none gets no empty block.
    EXPECT_EQ(Extras(node), "");
    options.dynamicAttrs = true;
    EXPECT_EQ(Extras(AddTransform("plain")), "");
    // A compound is written as a whole and then once more child by child, as with quad and q0 to
    // q3. An enumeration becomes an int, and distance and time become floats. The generic
    // attribute has no matching kind and is passed over without an error. An array of messages
    // without elements has no braces, while an unset typed array has an empty pair.
    EXPECT_EQ(Extras(node), Block("\t\ton bool 1\n\t\tmode int 2\n\t\treach float 0.25\n\t\tpath string \"C:\\\\new\"\n"
                                  "\t\tlink message \n\t\tpose matrix 1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1\n"
                                  "\t\ttint colour 1 0.5 0\n\t\ttintR float 1\n\t\ttintG float 0.5\n\t\ttintB float 0\n"
                                  "\t\tquad int4 7 0 0 0\n\t\tq0 int 7\n\t\tq1 int 0\n\t\tq2 int 0\n\t\tq3 int 0\n"
                                  "\t\tids vector<int> 2\n\t\t{\n\t\t\t4\n\t\t\t5\n\t\t}\n\t\tlinks vector<message> 0\n"
                                  "\t\ttags vector<string> 1\n\t\t{\n\t\t\t\"x\"\n\t\t}\n"
                                  "\t\twords vector<string> 1\n\t\t{\n\t\t\t\"a b\"\n\t\t}\n"
                                  "\t\tweights vector<float> 1\n\t\t{\n\t\t\t0.5\n\t\t}\n"
                                  "\t\tpoints vector<float3> 1\n\t\t{\n\t\t\t1 2 3\n\t\t}\n"
                                  "\t\tunset vector<int> 0\n\t\t{\n\t\t}\n"
                                  "\t\taim float3 1 2 3\n\t\taimX float 1\n\t\taimY float 2\n\t\taimZ float 3\n"
                                  "\t\tcell int2 4 5\n\t\trow int 4\n\t\tcolumn int 5\n\t\tcue float 12\n"));
    EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(NodeChunks, ConnectionsAreLimitedToExportedNodes)
{
    Lua(R"(ExtendedNode{_type="joint", tx="float", ty="float", note="string", links="vector<message>"})");
    Node& joint = AddJoint("joint").Add(attr::String("note")).Add(attr::Message("links").Array());
    Node& exported = AddTransform("exported").Add(attr::String("text"));
    Node& stranger = AddTransform("stranger");
    // The exported node has the id 1, which the expected connections name. The stranger has none,
    // so its connections must not appear.
    context.AddNodeToContext(exported);
    Connect(stranger["tx"], joint["tx"]);
    Connect(joint["tx"], exported["sx"]);
    Connect(joint["ty"], stranger["ty"]);
    Connect(exported["text"], joint["note"]);
    Connect(stranger["message"], joint["links[0]"]);
    Connect(exported["message"], joint["links[5]"]);

    // The ty connection leads only to the stranger, so ty has no entry. For tx the stranger's
    // input becomes 0, while the output to the exported node remains, named by its full attribute
    // path. The string connection to note is not listed, although its source is exported.
    EXPECT_THAT(Extras(joint), EndsWith("\t}\n\tCONNECTIONS\n\t{\n"
                                        "\t\tATTR links 1\n\t\t{\n\t\t\tinput 1 message\n\t\t\toutput 0\n\t\t}\n"
                                        "\t\tATTR tx 0\n\t\t{\n\t\t\tinput 0 \n\t\t\toutput 1\n"
                                        "\t\t\t\t1 scale.scaleX\n\t\t}\n\t}\n"));
}

TEST_F(NodeChunks, AnAttributeThatCannotBeReadIsLeftOutWhole)
{
    Lua(R"(ExtendedNode{_type="joint", missing="int", rotate="float4", scale="float3", tx="vector<string>"})");
    // One attribute does not exist, and two have a declared type that does not fit. Each gives an
    // error and no partial line, and scale is still written.
    EXPECT_EQ(Extras(AddJoint("joint")), Block("\t\tscale float3 1 1 1\n"));
    EXPECT_EQ(Errors().size(), 3u);
}

TEST_F(NodeChunks, TheFirstKindOfDefinitionDecidesWhatTheCloserWritesAndQueues)
{
    // The joint is defined twice. The inherited definition comes first, so its sx is written,
    // while the later sy and _anim have no effect.
    Lua(R"(InheritedNode{_type="joint", _header="J", sx="float"} NewNode{_type="joint", _anim=true, sy="float"}
           NewNode{_type="transform", _anim=true})");
    options.dynamicAttrs = true;
    Node& joint = AddJoint("joint").Add(attr::Int("level"));
    Node& group = AddTransform("group").Add(attr::Int("level"));
    Node& locator = AddShape("locator", "mark").Add(attr::Int("level"));
    const auto own = [](ExportStream& out, const MObject&) { WriteLine(out, "own int 1"); };

    EXPECT_EQ(Extras(joint, own), Block("\t\tlevel int 0\n\t\tsx float 1\n\t\town int 1\n"));
    // The locator has no definition. Given a callback, it gets the callback's line alone, and its
    // dynamic attribute is not written.
    EXPECT_EQ(Extras(locator, own), Block("\t\town int 1\n"));
    // For a new type the closer writes no extras, even with dynamic attributes switched on, but it
    // puts the node into the pending list because of _anim.
    EXPECT_EQ(Extras(group), "");
    // One entry shows that the joint was not queued, although its second definition asks for it.
    ASSERT_EQ(context.GetPendingNodes().size(), 1u);
    EXPECT_TRUE(context.GetPendingNodes()[0] == MObject(group));
}
