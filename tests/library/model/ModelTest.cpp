/*
 * Tests the model as a container of nodes, the type registry it creates them from, and the extra
 * attributes that nodes carry. Most tests load a small file built in place, because that gives
 * control over ids and names, including clashing ones, and then look at the model or at what it
 * saves. The ExtraAttributes tests work on a single locator and compare its text with exact binary
 * records, which fixes the stored layout.
 */
#include "library/LibraryTest.h"

#include <ZVK/model/ExtraAttributes.h>
#include <ZVK/model/TypeRegistry.h>
#include <ZVK/nodes/geometry/Camera.h>
#include <ZVK/nodes/geometry/Locator.h>
#include <ZVK/nodes/transform/Joint.h>

namespace ZVK
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using Model = LibraryTest;

TEST_F(Model, RegistryAnswersExactly)
{
    EXPECT_EQ(GetTypeIdFromChunkName("BONE"), 86u);
    EXPECT_EQ(GetTypeIdFromChunkName("bone"), 0u);
    // 162 is the id of a chunk that is not a node type, so it has a keyword but no API name.
    EXPECT_EQ(GetChunkName(162), "INFO");
    EXPECT_EQ(GetApiTypeName(162), "");
    EXPECT_EQ(CreateNodeByChunkName("", &model), nullptr);
    EXPECT_EQ(model.CreateNode(TypeId::kMaterial), nullptr);
    EXPECT_THAT(errors, ElementsAre(StartsWith("Could not create type material.")));

    UnregisterTypes();
    // With an empty registry the lookups answer differently: an unknown keyword gives 0 while
    // types are registered, but 173 once they are gone.
    EXPECT_EQ(GetTypeIdFromChunkName("BONE"), 173u);
    EXPECT_EQ(GetChunkName(86), "invalid");
}

// Only the API name is taken here. The id 500 and the keyword BONE2 are free, so one match is
// enough for a refusal.
TEST_F(Model, RegistryRefusesAClash)
{
    struct SecondBone : ZTypeInfo
    {
        u32 GetApiType() const override { return 500; }
        std::string GetApiTypeName() const override { return "bone"; }
        std::string GetChunkName() const override { return "BONE2"; }
        std::unique_ptr<ZBase> CreateNode(ZModel*) const override { return nullptr; }
    };
    std::unique_ptr<ZTypeInfo> info = std::make_unique<SecondBone>();
    EXPECT_FALSE(ZTypeRegistry::Register(info));
    // A refused entry stays with the caller. The pointer is passed by reference and is not
    // emptied.
    EXPECT_TRUE(info);
    EXPECT_THAT(errors, ElementsAre("Type info clashes with previous entry bone"));
}

TEST_F(Model, NewNodesTakeTheNextIdAndTheFirstFreeName)
{
    ASSERT_EQ(Load(TextFile(TextNode("LOCATOR", "node2", 40, "") + TextNode("LOCATOR", "left_arm", 7, ""))), kSuccess);
    // The highest id is 40, so this node gets 41. Its name is node1, the first that is free, and
    // the next node has to pass over node2 and becomes node3.
    ZBase& first = Create<ZLocator>();
    EXPECT_EQ(first.GetId(), 41u);
    EXPECT_STREQ(first.GetName(), "node1");
    EXPECT_STREQ(Create<ZLocator>().GetName(), "node3");

    // The space becomes an underscore, and as left_arm is taken a number is added. The rename also
    // frees node1, which the next new node picks up. After that 1 to 3 are in use, and node4
    // follows.
    EXPECT_EQ(model.MakeUniqueName("left arm", &first), "left_arm1");
    EXPECT_EQ(model.FindNode("left_arm1"), &first);
    EXPECT_STREQ(Create<ZLocator>().GetName(), "node1");
    EXPECT_STREQ(Create<ZLocator>().GetName(), "node4");
    EXPECT_STREQ(Get(7).Clone()->GetName(), "left_arm2");

    // A name that a file cannot hold is given up by the file's reader, not by the model that writes it.
    model.MakeUniqueName("a\"b", &first);
    const std::string binary = SaveBinary();
    EXPECT_EQ(model.FindNode("a\"b"), &first);
    EXPECT_STREQ(first.GetName(), "a\"b");
    ASSERT_EQ(Load(binary), kSuccess);
    EXPECT_STREQ(Get(41).GetName(), "ab");
}

TEST_F(Model, NoNewNodeGetsIdZeroAfterTheHighestId)
{
    ASSERT_EQ(Load(TextFile(TextNode("LOCATOR", "a", 0xFFFFFFFF, "") + TextNode("LOCATOR", "b", 1, ""))), kSuccess);
    // One past the highest id would wrap round to 0, which a text save does not accept as an id.
    // The search goes on to the first free one, and 1 is taken.
    EXPECT_EQ(Create<ZLocator>().GetId(), 2u);
}

TEST_F(Model, ListsByTypeInNameOrder)
{
    ASSERT_EQ(Load(ReadFixture("core")), kSuccess);
    ZArray<ZBase*> nodes;
    model.ListNodes(nodes, TypeId::kBone);
    EXPECT_THAT(IdsOf(nodes), ElementsAre(5, 4));
    // With the last argument true a type derived from the bone no longer counts, so 5 drops out.
    // The array is refilled and not appended to.
    model.ListNodes(nodes, TypeId::kBone, true);
    EXPECT_THAT(IdsOf(nodes), ElementsAre(4));
    ZArray<ZBone*> roots;
    model.ListRootBones(roots);
    EXPECT_THAT(IdsOf(roots), ElementsAre(4));
}

TEST_F(Model, ListenersHearOfANodesEnd)
{
    struct Listener : ZNodeListener
    {
        MOCK_METHOD(void, OnNodeDestroyed, (), (override));
    } listener;
    Create<ZLocator>().AddListener(&listener);
    EXPECT_CALL(listener, OnNodeDestroyed());
    // Destroys the node while the listener on the stack still exists, and after the expectation
    // has been set.
    model.Clear();
}

// Both constraints are stored with id 1, and they differ in their weights: 0.25 and 0.75 against
// 0.5 and 0.5. Reading the property by way of the id could give the first one's values, so the
// second is fetched by name.
TEST_F(Model, ANodeAnswersForItselfWhenAnotherHasItsId)
{
    const auto constraint = [](const char* name, float weight) {
        Bytes body;
        body.Raw(DefaultBoneBytes()).U32({3, 2, 4, 5, 2}).F32({weight, 1 - weight}).U32({2}).Text("l").Text("r");
        return BinaryNode(TypeId::kParentConstraint, name, 1, body);
    };
    ASSERT_EQ(Load(BinaryFile(constraint("first", 0.25f) + constraint("second", 0.5f))), kSuccess);
    ZArray<float> weights;
    ASSERT_TRUE(model.FindNode("second")->GetFloatArrayProperty(56, &weights));
    EXPECT_THAT(weights, ElementsAre(0.5f, 0.5f));

    EXPECT_FALSE(CreateNodeOfType(TypeId::kParentConstraint, &model)->GetFloatArrayProperty(56, &weights));
}

// Node class and null pointer are checked before a value is stored, and a refusal is reported as
// false. Lookups without a match give 0 for an id and an empty string for a name.
TEST_F(Model, PropertiesRefuseANodeOfAnotherClass)
{
    const float value = 2;
    EXPECT_FALSE(ZCameraPropertyAccessor.SetProperty(&Create<ZJoint>(), 1, &value));
    EXPECT_FALSE(ZCameraPropertyAccessor.SetProperty(nullptr, 1, &value));
    EXPECT_EQ(ZJointPropertyAccessor.GetPropertyId("Rotate_Pivot"), 0u);
    EXPECT_EQ(ZJointPropertyAccessor.GetPropertyName(57), "");
}

class ExtraAttributes : public LibraryTest
{
protected:
    LoadResult LoadBlocks(const std::string& blocks) { return Load(TextFile(TextNode("LOCATOR", "a", 1, blocks))); }

    // Binary counterpart of the node that LoadBlocks makes, a locator called "a" with id 1,
    // followed by the attribute bytes as given.
    static std::string Chunk(const std::string& attributes)
    {
        return BinaryChunk(TypeId::kLocator, Bytes().Text("a").U32({1}).Raw(attributes), true);
    }
};

TEST_F(ExtraAttributes, EachTypeHasItsBinaryRecord)
{
    const std::string matrix = Bytes().F32({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
    // Some values change on the way: a colour gains a fourth component of 0, a bool of 7 is stored
    // as 1, and the unknown escape \q disappears. A message has no value, and a vector of them
    // stores just its size.
    const std::pair<std::string, std::string> cases[] = {
        {"bool 1", Bytes().U8(1)},
        {"colour 1 2 3", Bytes().F32({1, 2, 3, 0})},
        {"float 1", Bytes().F32({1})},
        {"float2 1 2", Bytes().F32({1, 2})},
        {"float3 1 2 3", Bytes().F32({1, 2, 3})},
        {"float4 1 2 3 4", Bytes().F32({1, 2, 3, 4})},
        {"int -1", Bytes().U32({0xFFFFFFFF})},
        {"int2 1 2", Bytes().U32({1, 2})},
        {"int3 1 2 3", Bytes().U32({1, 2, 3})},
        {"int4 1 2 3 4", Bytes().U32({1, 2, 3, 4})},
        {R"(string "a\"\t\\\q" ignored)", Bytes().Text("a\"\t\\")},
        {"message", ""},
        {"matrix 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16", matrix},
        {"vector<bool> 3 { 1 0 7 }", Bytes().U32({3}).U8(1).U8(0).U8(1)},
        {"vector<colour> 1 { 1 2 3 }", Bytes().U32({1}).F32({1, 2, 3, 0})},
        {"vector<float> 1 { 1 }", Bytes().U32({1}).F32({1})},
        {"vector<float2> 1 { 1 2 }", Bytes().U32({1}).F32({1, 2})},
        {"vector<float3> 1 { 1 2 3 }", Bytes().U32({1}).F32({1, 2, 3})},
        {"vector<float4> 1 { 1 2 3 4 }", Bytes().U32({1}).F32({1, 2, 3, 4})},
        {"vector<int> 1 { 5 }", Bytes().U32({1, 5})},
        {"vector<int2> 1 { 5 6 }", Bytes().U32({1, 5, 6})},
        {"vector<int3> 1 { 5 6 7 }", Bytes().U32({1, 5, 6, 7})},
        {"vector<int4> 1 { 5 6 7 8 }", Bytes().U32({1, 5, 6, 7, 8})},
        {"vector<string> 1 {\n\"x y\"\n}", Bytes().U32({1}).Text("x y")},
        {"vector<message> 9", Bytes().U32({9})},
        {"vector<matrix> 1 { 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 }", Bytes().U32({1}).Raw(matrix)},
    };
    // The rows stand in the order of the type codes, which rise by one from bool at 136 to
    // vector<matrix> at 161. A row moved or inserted shifts the codes after it.
    u32 code = 136;
    for (const auto& [text, value] : cases)
    {
        ASSERT_EQ(LoadBlocks("EXTRA_ATTRIBUTES { v " + text + "\n}\n"), kSuccess) << text;
        // The record is the attribute count, the type code, the name and the value, then the
        // counts of inputs and outputs, both 0 here.
        EXPECT_EQ(SaveBinary(), BinaryFile(Chunk(Bytes().U32({1, code++}).Text("v").Raw(value).U32({0, 0})))) << text;
    }
}

TEST_F(ExtraAttributes, AnUnknownTypeHasNoValueAndIsWrittenSoThatItLoads)
{
    // Type names are case-sensitive, so Float is unknown. Only that word is consumed, which lets
    // the reader go on with the next attribute.
    ASSERT_EQ(LoadBlocks("EXTRA_ATTRIBUTES { odd Float next int 3 }\n"), kSuccess);
    ASSERT_EQ(Load(SaveText()), kSuccess);
    EXPECT_EQ(Get(1).FindExtraAttribute("odd")->GetType(), 135u);
    EXPECT_EQ(*Get(1).FindExtraAttribute("next")->Get<i32>(), 3);
}

TEST_F(ExtraAttributes, ConnectionsTravelFromVersion3AndMustBeWhole)
{
    const std::string head = Bytes().U32({1, 160}).Text("v");
    // Two elements, one input that joins element 1 to node 7, and one output from element 0 to
    // node 8.
    const std::string whole = Bytes().Raw(head).U32({2, 1, 7, 1}).Text("in").U32({1, 8, 0}).Text("out");
    ASSERT_EQ(Load(BinaryFile(Chunk(whole), 3)), kSuccess);
    const ZAttributeValue& attribute = *Get(1).FindExtraAttribute("v");
    EXPECT_EQ(attribute.GetInput(1)->nodeId, 7u);
    EXPECT_EQ(attribute.GetOutputPlug(0), "out");
    EXPECT_EQ(SaveBinary(), BinaryFile(Chunk(whole)));

    // A version 2 file ends after the name, so neither a size nor connections are read and the
    // vector stays empty.
    ASSERT_EQ(Load(BinaryFile(Chunk(head), 2)), kSuccess);
    EXPECT_EQ(Get(1).FindExtraAttribute("v")->GetNumElements(), 0u);

    // One byte short is enough to fail the load, and the node it belonged to is not kept.
    EXPECT_EQ(Load(BinaryFile(Chunk(whole.substr(0, whole.size() - 1)))), kReadWriteError);
    EXPECT_FALSE(model.HasNode(1));
}

TEST_F(ExtraAttributes, AnElementHasOneInputAndAnyOutputs)
{
    ASSERT_EQ(LoadBlocks("EXTRA_ATTRIBUTES { v vector<message> 2 }\nCONNECTIONS {\n"
                         "ATTR v 0 { input 3 first output 1 4 a }\n"
                         "ATTR v 1 { input 0 output 1 6 b }\n"
                         "ATTR missing 0 { input 1 x output 0 }\n"
                         "ATTR v 0 { input 9 second output 1 9 c } }\n"),
              kSuccess);
    ZAttributeValue& attribute = *Get(1).FindExtraAttribute("v");
    EXPECT_EQ(attribute.GetInputPlug(0), "second");
    EXPECT_FALSE(attribute.HasInput(1));
    EXPECT_EQ(attribute.GetOutputPlug(0, 1), "c");
    // The later entry for element 0 replaced its input but added to its outputs. The model has no
    // nodes 4 and 9, and the text shows 0 for them and no plug for the input.
    EXPECT_THAT(SaveText(), HasSubstr("\t\t\tinput 0\n\t\t\toutput 2\n\t\t\t\t0 a\n\t\t\t\t0 c\n"));

    const ZAttributeValue& copy = *Get(1).Clone()->FindExtraAttribute("v");
    EXPECT_EQ(copy.GetNumElements(), 2u);
    // A clone keeps the size of the value but none of the connections.
    EXPECT_FALSE(copy.HasInput(0) || copy.HasOutput(0));

    // With the flag off, the end of node 9 clears the input from it and leaves both outputs. The
    // second call, with the flag on, also removes output c and leaves a, which belongs to node 4.
    model.GetDeleteFlags().Clear(kDeleteOutputConnections);
    Get(1).NodeDeath(9);
    EXPECT_FALSE(attribute.HasInput(0));
    EXPECT_EQ(attribute.GetNumOutputs(0), 2u);
    model.GetDeleteFlags().Set(kDeleteOutputConnections);
    Get(1).NodeDeath(9);
    EXPECT_EQ(attribute.GetNumOutputs(0), 1u);
}

} // namespace
} // namespace ZVK
