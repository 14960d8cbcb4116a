// Hostile strings in every name and string that the text form writes, in every type of the registry: each reads back
// as it was, or as the file format's documents say that text changes it, or the save fails with an error that names it.
//
// ZVK_STRING_SEEDS=<count> runs that many seeds in place of the few that every test run takes; `make strings` runs
// thousands.

#include "library/LibraryTest.h"

#include <ZVK/io/QuotedString.h>
#include <ZVK/io/TextReader.h>
#include <ZVK/model/AttributeValue.h>
#include <ZVK/model/ExtraAttributes.h>
#include <ZVK/model/Instance.h>

#include <cstdlib>
#include <map>
#include <random>

namespace ZVK
{
namespace
{

u32 NumSeeds()
{
    const char* const given = std::getenv("ZVK_STRING_SEEDS");
    return given ? static_cast<u32>(std::strtoul(given, nullptr, 10)) : 24;
}

/// The strings that the first seeds give, then random runs of the pieces.
std::string Hostile(u32 seed)
{
    using namespace std::string_literals;
    const std::string whole[] = {"}", "\"\"", "", "{", "\"", " ", "a\0b"s, "\r", "}x", "\xff\xfe"};
    if (seed < std::size(whole))
        return whole[seed];

    const std::string pieces[] = {" ",  "\t", "\n", "\r",   "\"", "{", "}", "\"\"", "\0"s,
                                  "\\", "/",  "a",  "\xe9", "ok", "'", "#", "\v",   "\xc3\xa9"};
    std::mt19937 random(seed);
    std::string text;
    for (auto length = random() % 6; length-- > 0;)
        text += pieces[random() % std::size(pieces)];
    return text;
}

/// A one-word string: its white space becomes underscores.
std::string AsWord(std::string text)
{
    std::ranges::replace_if(text, IsSpace, '_');
    return text;
}

/// A node's name loses its quotes and slashes too.
std::string AsNodeName(const std::string& text)
{
    std::string name = AsWord(text);
    std::erase_if(name, [](char c) { return c == '"' || c == '/' || c == '\\'; });
    return name;
}

/// What text makes of a string between quotes, which has no escapes, and of one that ends its line.
bool IsDocumentedChange(const std::string& given, const std::string& read)
{
    std::string quoted = given;
    std::ranges::replace(quoted, '"', '\'');
    std::string line = quoted;
    std::ranges::replace_if(
        line, [](char c) { return c == '\n' || c == '\r'; }, ' ');
    return read == given || read == AsWord(given) || read == quoted || read == line;
}

/// A node without a name is left out of the text form. One whose name is nothing but quotes and slashes reads back
/// without a name.
bool IsLeftOut(const std::string& name, u32 id)
{
    return id != 0 && name.empty();
}

ZArray<ZBase*> AllNodes(const ZModel& model)
{
    ZArray<ZBase*> nodes = model.ListNodes();
    for (ZBase* cycle : model.GetAnimCycles())
        nodes.Append(cycle);
    return nodes;
}

bool IsCycle(const ZBase& node)
{
    return node.GetFn(TypeId::kAnimCycle);
}

class HostileStrings : public LibraryTest, public testing::WithParamInterface<std::string>
{
protected:
    /// What a node was given.
    struct Given
    {
        u32 id = 0; ///< 0 for a cycle
        std::string name;
        std::map<u32, std::string> properties; ///< as the node holds them, by their ids
    };

    static bool IsStringProperty(const ZPropertyAccessor& accessor, u32 id)
    {
        return accessor.GetPropertyType(id) == kPropertyString && !(accessor.GetPropertyFlags(id) & kReadOnly) &&
               accessor.GetPropertyName(id) != "annotation";
    }

    /// Puts the text into every name and string of the model.
    std::vector<Given> PutEverywhere(const std::string& text)
    {
        std::vector<Given> givens;
        for (ZBase* node : AllNodes(model))
        {
            Given& given = givens.emplace_back(IsCycle(*node) ? 0 : node->GetId(), model.MakeUniqueName(text, node));
            const ZPropertyAccessor& accessor = *node->GetPropertyAccessor();
            for (u32 id = 1; id <= accessor.GetNumProperties(); ++id)
                if (IsStringProperty(accessor, id))
                {
                    accessor.SetProperty(node, id, &text);
                    accessor.GetProperty(node, id, &given.properties[id]);
                }
            if (IsCycle(*node))
                continue;

            ZExtraAttributes& attributes =
                node->GetExtraAttributes() ? *node->GetExtraAttributes() : node->ResetExtraAttributes();
            ZAttributeValue& named = attributes.Add();
            named.SetName(text);
            named.SetType(kAttributeString);
            *named.Get<std::string>() = text;
            named.ConnectInput(node->GetId(), 0, text);
            named.ConnectOutput(node->GetId(), true, 0, text);
            ZAttributeValue& list = attributes.Add();
            list.SetName("list");
            list.SetType(kAttributeStringArray);
            list.Get<ZArray<std::string>>()->Append(text);
        }
        ZArray<ZInstance*> instances;
        model.GetInstances(instances);
        for (ZInstance* instance : instances)
            instance->SetName(text);
        return givens;
    }

    static void CheckStrings(const ZBase& node, const Given& given, const std::string& text)
    {
        const ZPropertyAccessor& accessor = *node.GetPropertyAccessor();
        for (const auto& [id, value] : given.properties)
        {
            std::string read;
            EXPECT_TRUE(accessor.GetProperty(&node, id, &read));
            EXPECT_TRUE(IsDocumentedChange(value, read))
                << accessor.GetPropertyName(id) << " reads back as " << testing::PrintToString(read);
        }
        if (IsCycle(node))
            return;

        const ZExtraAttributes* const attributes = node.GetExtraAttributes();
        ASSERT_NE(attributes, nullptr);
        ASSERT_GE(attributes->Size(), 2u);
        ZAttributeValue& named = (*attributes)[attributes->Size() - 2];
        ZAttributeValue& list = (*attributes)[attributes->Size() - 1];
        EXPECT_STREQ(named.GetName(), AsWord(text).c_str());
        ASSERT_NE(named.Get<std::string>(), nullptr);
        EXPECT_EQ(*named.Get<std::string>(), text);
        EXPECT_EQ(named.GetInputPlug(0), AsWord(text));
        EXPECT_EQ(named.GetOutputPlug(0, 0), AsWord(text));
        ASSERT_NE(list.Get<ZArray<std::string>>(), nullptr);
        EXPECT_THAT(*list.Get<ZArray<std::string>>(), testing::ElementsAre(text));
    }
};

TEST_P(HostileStrings, ReadBackAsDocumentedOrFailTheSaveByName)
{
    const std::string fixture = ReadFixture(GetParam());
    for (u32 seed = 0; seed < NumSeeds(); ++seed)
    {
        const std::string text = Hostile(seed);
        SCOPED_TRACE(testing::PrintToString(text));
        ASSERT_EQ(Load(fixture), kSuccess);
        const std::vector<Given> givens = PutEverywhere(text);
        ZArray<ZInstance*> instances;
        const u32 numInstances = model.GetInstances(instances) ? instances.Size() : 0;

        errors.clear();
        const std::string saved = SaveText();
        if (saved.empty())
        {
            EXPECT_THAT(errors, testing::Contains(testing::HasSubstr(QuoteString(text))));
            continue;
        }
        ASSERT_EQ(Load(saved), kSuccess) << testing::PrintToString(errors);

        u32 cycle = 0;
        for (const Given& given : givens)
        {
            const ZBase* const node = given.id != 0 ? model.FindNode(given.id) : model.GetAnimCycles()[cycle++];
            if (IsLeftOut(given.name, given.id))
            {
                EXPECT_EQ(node, nullptr);
                continue;
            }
            ASSERT_NE(node, nullptr) << "node " << given.id << " named " << testing::PrintToString(given.name);
            EXPECT_EQ(node->GetNameText(), AsNodeName(given.name));
            CheckStrings(*node, given, text);
        }
        model.GetInstances(instances);
        ASSERT_EQ(instances.Size(), numInstances);
        for (const ZInstance* instance : instances)
            EXPECT_EQ(instance->GetName(), AsWord(text));
    }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, HostileStrings, testing::ValuesIn(ListFixtures()),
                         [](const auto& info) { return info.param; });

} // namespace
} // namespace ZVK
