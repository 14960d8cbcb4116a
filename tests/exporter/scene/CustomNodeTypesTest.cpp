/*
 * Checks the node types that a Lua chunk defines, how nodes are matched to them, and the
 * descriptors through which a plug-in writes its own nodes. Calls to NewNode, InheritedNode and
 * ExtendedNode inside a chunk each add a definition to the CustomNodeTypes object that runs it.
 * The Find functions take no such object: they search the one that is current, so creating another
 * changes their answers. Descriptors are kept apart from this, in a list of plain pointers.
 */
#include "exporter/ContextFixture.h"
#include "scene/PluginNodes.h"

#include <maya/MFnDependencyNode.h>

using namespace ZVK;
using namespace host;
using namespace testing;

using LuaTypes = ContextFixture;

TEST_F(LuaTypes, ATableBecomesADefinitionWithItsAttributesInNameOrder)
{
    // Keys with a leading underscore fill the definition's own fields and the other string keys
    // become attributes. The key true is passed over here, although a table holding nothing else
    // is an error for InheritedNode below.
    Lua(R"(NewNode{_type="myNode", _header="MINE", _base="shape", _anim=true, _data_func="myData", [true]="int",
                   size="float", uvs="vector<float3>", b="bool", link="vector<message>"})");

    ASSERT_EQ(types.GetNewNodeDefs().size(), 1u);
    const NewNodeDef& def = types.GetNewNodeDefs().front();
    EXPECT_THAT(std::tie(def.type, def.header, def.dataFunc, def.anim), FieldsAre("myNode", "MINE", "myData", true));
    EXPECT_EQ(NodeBaseName(def), "object");
    // The types are compared by number, so reordering the enumeration would show up here.
    EXPECT_THAT(def.attributes, ElementsAre(FieldsAre("b", AttrType{0}), FieldsAre("link", AttrType{25}),
                                            FieldsAre("size", AttrType{5}), FieldsAre("uvs", AttrType{20})));
}

// The long name is on the heap, where the leak check would find it if an error jumped over its destructor.
TEST_F(LuaTypes, AFaultyCallEndsTheChunkAndDefinesNothing)
{
    // Each row is a faulty call and a part of its message. The last two messages come from Lua
    // itself: one for a table with a numeric key, one because print is not available to chunks.
    const std::pair<std::string, std::string> cases[] = {
        {"ExtendedNode('x')", "[ERROR] Incorrect arguments for ExtendedNode"},
        {"InheritedNode({}, {})", "[ERROR] Incorrect arguments for InheritedNode"},
        {"InheritedNode{[true]='int'}", "[ERROR] table parse error"},
        {"NewNode{_type={}}", "[ERROR] Incorrect data type for NewNode, type param"},
        {"ExtendedNode{_anim=1}", "[ERROR] Incorrect data type for ExtendedNode, anim param"},
        {"InheritedNode{_header=true}", "[ERROR] Incorrect data type for InheritedNode, header param"},
        {"ExtendedNode{_header='X'}", "[ERROR] Incorrect data type for ExtendedNode, type param"},
        {"NewNode{_base=true}", "[ERROR] Incorrect data type for NewNode, base param"},
        {"NewNode{_base='map'}", "[ERROR] Incorrect argument for NewNode, base param"},
        {"NewNode{_data_func={}}", "[ERROR] Incorrect data type for NewNode, data_func param"},
        {"InheritedNode{a=true}", "[ERROR] Incorrect data type for InheritedNode"},
        {"NewNode{a_name_too_long_for_a_small_string='color'}", "[ERROR] Unsupported/incorrect data type"},
        {"NewNode{'int', a_name_too_long_for_a_small_string='int'}", "invalid key to 'next'"},
        {"print('no library')", "attempt to call global 'print'"},
    };
    for (const auto& [call, message] : cases)
    {
        CustomNodeTypes fresh;
        // The call stands between two valid ones, and the count of 1 proves both halves: before is
        // kept, and after is not reached.
        EXPECT_THAT(fresh.RunLua("NewNode{_type='before'} " + call + " NewNode{_type='after'}"),
                    Optional(HasSubstr(message)));
        EXPECT_EQ(fresh.GetNewNodeDefs().size(), 1u) << call;
        EXPECT_TRUE(fresh.GetInheritedNodeDefs().empty() && fresh.GetExtendedNodeDefs().empty()) << call;
    }

    // A syntax error differs from the cases above: the chunk does not start, so not even the valid
    // first call leaves a definition.
    EXPECT_THAT(types.RunLua("NewNode{} end"), Optional(HasSubstr("expected near 'end'")));
    EXPECT_THAT(types.GetNewNodeDefs(), IsEmpty());
}

TEST_F(LuaTypes, TheFirstMatchingDefinitionOfTheCurrentSessionApplies)
{
    // Both inherited definitions fit the sided joint and the first wins. The plain joint lacks the
    // side attribute and falls through to the second. Types match by Maya name or by API name, but
    // kTransform does not cover a joint.
    Lua(R"(InheritedNode{_type="joint", _header="SIDED", side="string"}
           InheritedNode{_type="kJoint", _header="PLAIN"}
           ExtendedNode{_type="kTransform"}
           NewNode{_type="joint", _base="transform"})");
    const MObject plain = AddJoint("plain");
    const MObject sided = AddJoint("sided").Add(attr::String("side"));

    EXPECT_EQ(FindInheritedNodeDef(sided)->header, "SIDED");
    EXPECT_EQ(FindInheritedNodeDef(plain)->header, "PLAIN");
    EXPECT_FALSE(FindExtendedNodeDef(plain));
    EXPECT_TRUE(FindExtendedNodeDef(AddTransform("group")));
    EXPECT_FALSE(FindNewNodeDef(plain, NodeBase::kShape));
    {
        // This object has no definitions and is current while it lives, so the lookup finds
        // nothing. The braces end it, after which the fixture's types apply again.
        const CustomNodeTypes nested;
        EXPECT_FALSE(FindNewNodeDef(plain));
    }
    EXPECT_TRUE(FindNewNodeDef(plain, NodeBase::kTransform));
}

TEST_F(LuaTypes, ADescriptorServesItsOwnTypeAndKind)
{
    struct JointWriter : PluginNodeDescriptor
    {
        // Looks the id up from the scene on each call, so the node named joint must exist before
        // the descriptor is used.
        MTypeId GetTypeId() const override { return MFnDependencyNode(GetNode("joint")).typeId(); }
        bool ExportNode(ExportStream& out, const MObject&) override { return WriteLine(out, "written"); }
        int GetKind() const override { return 2; }
    } descriptor;
    const MObject joint = AddJoint("joint");
    const MObject group = AddTransform("group");

    GetPluginNodeDescriptors() = {&descriptor};
    EXPECT_TRUE(IsPluginNodeKind2(joint));
    EXPECT_FALSE(IsPluginNodeKind1(joint) || IsPluginNodeKind2(group));
    EXPECT_EQ(
        Written([&](ExportStream& out) { EXPECT_TRUE(ExportPluginNode(out, joint) && !ExportPluginNode(out, group)); }),
        "written\n");
    // The list holds a pointer to a local object and outlives the test, so it must be emptied
    // before the descriptor goes out of scope.
    GetPluginNodeDescriptors().clear();
}
