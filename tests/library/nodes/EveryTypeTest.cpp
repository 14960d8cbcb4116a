// One body of tests for every node of every fixture, and so for every type in the registry.

#include "library/LibraryTest.h"

#include <ZVK/io/Components.h>
#include <ZVK/model/TypeRegistry.h>

namespace ZVK
{
namespace
{

using testing::IsEmpty;

ZArray<ZBase*> AllNodes(const ZModel& model)
{
    ZArray<ZBase*> nodes = model.ListNodes();
    for (ZBase* cycle : model.GetAnimCycles())
        nodes.Append(cycle);
    return nodes;
}

void EraseSpan(std::string& text, std::string_view from, std::string_view through)
{
    if (const std::size_t start = text.find(from); start != std::string::npos)
        text.erase(start, text.find(through, start) + through.size() - start);
}

/// A body without what a copy does not take over: its name, its links, and the nodes that a take animates.
std::string CopiedPart(const ZBase& node)
{
    std::string body = TextBody(node);
    EraseSpan(body, "ANIM_CYCLE ", "\n");
    EraseSpan(body, "\tparent ", "\n\t}\n");
    EraseSpan(body, "\tdeformer_queue ", "\n");
    return body.substr(0, body.find("\tnum_animated_nodes "));
}

/// Another value that any class should accept.
template <class T>
T Changed(T value)
{
    if constexpr (std::same_as<T, bool>)
        value = !value;
    else if constexpr (std::same_as<T, std::string>)
        value += " two";
    else if constexpr (std::integral<T>)
        value = value == 1 ? 2 : 1;
    else if constexpr (Numeric<T>)
        ForEachComponent(value, [](float& number) { number = number == 0.25f ? 0.5f : 0.25f; });
    else
        for (auto& element : value)
            element = Changed(element);
    return value;
}

/// A node, or a list of nodes without a gap, all of the type that the property names.
template <class T>
bool IsWholeOf(const T& value, u32 type)
{
    const auto isOf = [type](const ZBase* node) { return node && node->GetFn(type); };
    if constexpr (std::same_as<T, ZBase*>)
        return isOf(value);
    else
        return !value.Empty() && std::ranges::all_of(value, isOf);
}

template <class... Values>
struct PropertyChecker
{
    /// Reads the property through its own type and no other, and sets it unless it is read-only.
    static void Check(ZBase& node, u32 id) { (CheckAs<Values>(node, id), ...); }

    template <class T>
    static void CheckAs(ZBase& node, u32 id)
    {
        const ZPropertyAccessor& accessor = *node.GetPropertyAccessor();
        T value{};
        const bool readable = accessor.GetProperty(&node, id, &value);
        if (accessor.GetPropertyType(id) != kPropertyTypeOf<T>)
        {
            // A lattice has two properties each under two of its ids.
            EXPECT_TRUE(!readable || node.GetApiType() == TypeId::kLattice);
            return;
        }

        const std::string name = accessor.GetPropertyName(id);
        const bool isSkinData = node.GetApiType() == TypeId::kSkinCluster && id >= 5;
        EXPECT_EQ(readable, name != "shearing" && !isSkinData);
        if (!readable || (accessor.GetPropertyFlags(id) & kReadOnly))
        {
            EXPECT_FALSE(accessor.SetProperty(&node, id, &value));
        }
        else if constexpr (std::same_as<T, ZBase*> || std::same_as<T, ZArray<ZBase*>>)
        {
            // Which nodes a class accepts is for its own tests. A node it gave it takes back; a list it may refuse.
            if (!IsWholeOf(value, accessor.GetPropertyNodeType(id)))
                return;
            const T given = value;
            const bool taken = accessor.SetProperty(&node, id, &given);
            EXPECT_TRUE(taken || (std::same_as<T, ZArray<ZBase*>>));
            accessor.GetProperty(&node, id, &value);
            EXPECT_TRUE(value == given);
        }
        else
        {
            const T changed = Changed(value);
            EXPECT_TRUE(accessor.SetProperty(&node, id, &changed));
            accessor.GetProperty(&node, id, &value);
            EXPECT_TRUE(value == changed);
        }
    }
};

using AnyProperty = PropertyChecker<bool, float, i32, u32, ZVector3, ZMatrix, ZColour, std::string, ZBase*, ZQuaternion,
                                    ZArray<float>, ZArray<ZVector3>, ZArray<u32>, ZArray<ZBase*>>;

class EveryType : public LibraryTest, public testing::WithParamInterface<std::string>
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(Load(fixture), kSuccess) << testing::PrintToString(errors);
        ASSERT_THAT(errors, IsEmpty());
        ASSERT_THAT(warnings, IsEmpty());
    }

    const std::string fixture = ReadFixture(GetParam());
};

TEST_P(EveryType, TextIsWrittenBackExactly)
{
    EXPECT_EQ(SaveText(), fixture);
}

TEST_P(EveryType, ReadsWindowsLineEnds)
{
    std::string crlf;
    for (const char character : fixture)
        crlf += character == '\n' ? "\r\n" : std::string(1, character);
    ASSERT_EQ(Load(crlf), kSuccess);
    EXPECT_EQ(SaveText(), fixture);
}

TEST_P(EveryType, SurvivesTheBinaryFormInChunksOfTheStatedSize)
{
    const std::string binary = SaveBinary();
    std::size_t size = BinaryFile("").size();
    for (const ZBase* node : AllNodes(model))
        size += node->GetDataSize();
    EXPECT_EQ(binary.size(), size);

    ASSERT_EQ(Load(binary), kSuccess) << testing::PrintToString(errors);
    EXPECT_EQ(SaveText(), fixture);
}

TEST_P(EveryType, CloneHasEveryField)
{
    model.GetCopyFlags().Clear(kCopyDefaults);
    for (const ZBase* node : AllNodes(model))
    {
        const ZBase* const clone = node->Clone();
        ASSERT_TRUE(clone) << node->GetName();
        EXPECT_EQ(clone->GetApiType(), node->GetApiType());
        EXPECT_EQ(CopiedPart(*clone), CopiedPart(*node));
    }
}

TEST_P(EveryType, PropertiesAreReachedByTheirTypeAndWhatTheyStoreLoadsAgain)
{
    for (ZBase* node : AllNodes(model))
        for (u32 id = 1; id <= node->GetPropertyAccessor()->GetNumProperties(); ++id)
        {
            SCOPED_TRACE(std::string(node->GetName()) + '.' + node->GetPropertyName(id));
            AnyProperty::Check(*node, id);
        }

    const std::string binary = SaveBinary();
    EXPECT_EQ(Load(SaveText()), kSuccess) << testing::PrintToString(errors);
    EXPECT_EQ(Load(binary), kSuccess) << testing::PrintToString(errors);
}

/// The nodes that a node or node list property holds, without the gaps of those that are missing.
ZArray<ZBase*> HeldNodes(const ZBase& node, u32 id)
{
    const ZPropertyAccessor& accessor = *node.GetPropertyAccessor();
    ZArray<ZBase*> held;
    ZBase* single = nullptr;
    if (accessor.GetPropertyType(id) == kPropertyNodeArray)
        accessor.GetProperty(&node, id, &held);
    else if (accessor.GetProperty(&node, id, &single))
        held.Append(single);
    held.RemoveIf([](const ZBase* missing) { return !missing; });
    return held;
}

/// The first registered type whose nodes are of the given type.
u32 ConcreteTypeOf(u32 type)
{
    ZModel scratch;
    for (const auto& info : ZTypeRegistry::Get()->GetTypes())
        if (const ZBase* node = scratch.CreateNode(info->GetApiType()); node && node->GetFn(type))
            return info->GetApiType();
    return 0;
}

TEST_P(EveryType, NodePropertiesRefuseNodesOfAnotherModel)
{
    // The same file gives every node a twin of the same id and type there, so a setter that kept a twin's id would
    // seem to hold its own node. Where the file has no node that a property takes, both models get a new one.
    ZModel other;
    ASSERT_EQ(other.Load(PathOf("scene.zvk")), kSuccess);
    for (ZBase* node : AllNodes(model))
    {
        const ZPropertyAccessor& accessor = *node->GetPropertyAccessor();
        for (u32 id = 1; id <= accessor.GetNumProperties(); ++id)
        {
            const u32 type = accessor.GetPropertyType(id);
            if ((type != kPropertyNode && type != kPropertyNodeArray) || (accessor.GetPropertyFlags(id) & kReadOnly))
                continue;
            SCOPED_TRACE(std::string(node->GetName()) + '.' + node->GetPropertyName(id));

            const ZArray<u32> before = IdsOf(HeldNodes(*node, id));
            ZArray<ZBase*> twins;
            for (const u32 held : before)
                twins.Append(other.FindNode(held));
            if (twins.Empty())
                other.ListNodes(twins, accessor.GetPropertyNodeType(id));
            if (twins.Empty())
            {
                const u32 concrete = ConcreteTypeOf(accessor.GetPropertyNodeType(id));
                ASSERT_EQ(IdOf(model.CreateNode(concrete)), IdOf(twins.Append(other.CreateNode(concrete))));
            }

            ZBase* const single = twins[0];
            const bool taken = type == kPropertyNode ? accessor.SetProperty(node, id, &single)
                                                     : accessor.SetProperty(node, id, &twins);
            const ZArray<u32> after = IdsOf(HeldNodes(*node, id));
            if (taken)
                EXPECT_TRUE(after.Empty()) << "took a node of another model";
            else
                EXPECT_TRUE(after == before);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, EveryType, testing::ValuesIn(ListFixtures()),
                         [](const auto& fixture) { return fixture.param; });

using Registry = LibraryTest;

TEST_F(Registry, EveryConcreteTypeIsInAFixture)
{
    std::set<u32> seen;
    for (const std::string& name : ListFixtures())
    {
        Load(ReadFixture(name));
        for (const ZBase* node : AllNodes(model))
            seen.insert(node->GetApiType());
    }
    for (const auto& type : ZTypeRegistry::Get()->GetTypes())
        EXPECT_EQ(seen.contains(type->GetApiType()), !type->GetChunkName().empty()) << type->GetApiTypeName();
}

TEST_F(Registry, ANewNodeOfEveryTypeLoadsAgainFromBothForms)
{
    for (const auto& type : ZTypeRegistry::Get()->GetTypes())
        if (!type->GetChunkName().empty())
            model.CreateNode(type->GetApiType());
    const std::string text = SaveText();

    for (const std::string& file : {SaveBinary(), text})
    {
        EXPECT_EQ(Load(file), kSuccess) << testing::PrintToString(errors);
        EXPECT_EQ(SaveText(), text);
    }
}

} // namespace
} // namespace ZVK
