/*
 * Checks sets of nodes and their free-text annotations by saving and reloading them. Most of the
 * work concerns annotations that contain quotes, braces and line ends, which also delimit the text
 * format. Tests compare the annotation with what the text form can keep, and usually place another
 * node behind it to show that reading stopped at the right place. A load replaces the model, so
 * references to nodes do not outlive it.
 */
#include "library/LibraryTest.h"

#include <ZVK/nodes/collection/ObjectSet.h>

#include <random>

namespace ZVK
{
namespace
{

using testing::ElementsAre;
using Collections = LibraryTest;

TEST_F(Collections, BinaryLayoutsAndPropertyTables)
{
    // Ids are saved as they were read: the first collection holds 5 twice, and the third holds 9,
    // which names no node.
    ASSERT_EQ(Load(ReadFixture("collections")), kSuccess);
    EXPECT_THAT(SaveBinary(),
                testing::EndsWith(BinaryNode(20, "background", 1, Bytes().U32({3, 5, 7, 5})) +
                                  BinaryNode(21, "beauty", 2, Bytes().U32({1, 7})) +
                                  BinaryNode(22, "props", 3, Bytes().U32({2, 2, 9}).Text("for {shot} 12"))));
    EXPECT_EQ(PropertyRows(Get(1), 1), "items 14 4 86");
    EXPECT_EQ(PropertyRows(Get(2), 1), "items 14 4 86");
    EXPECT_EQ(PropertyRows(Get(3), 1), "items 14 4 86, annotation 8 0");
}

TEST_F(Collections, ListTheModelsOwnNodes)
{
    ASSERT_EQ(Load(ReadFixture("collections")), kSuccess);
    // The third set stores the ids 2 and 9, but 9 resolves to nothing and is left out of the
    // property.
    EXPECT_THAT(GetProperty<ZArray<ZBase*>>(Get(3), "items"), ElementsAre(&Get(2)));

    ZModel other;
    // Setting items drops null, a node of another model and the repeated 2, but accepts the set
    // itself, leaving 2 and 3.
    Get<ZObjectSet>(3).SetItems({&Get(2), nullptr, other.CreateNode(TypeId::kBone), &Get(2), &Get(3)});
    EXPECT_THAT(TextBody(Get(3)), testing::StartsWith("\tnum_items 2\n\t\t2\n\t\t3\n"));

    // One death removes one entry: of 5, 7, 5 the first goes and the second 5 stays.
    EXPECT_TRUE(Get(1).NodeDeath(5));
    EXPECT_EQ(TextBody(Get(1)), "\tnum_items 2\n\t\t7\n\t\t5\n");
}

TEST_F(Collections, AnAnnotationReadsBackWhole)
{
    // Pairs of the text set and the text read back. A quote that would look like the closing one,
    // before a line end or a brace, becomes an apostrophe. A brace alone on its line gets a blank
    // in front when what follows reads like a new chunk. Windows line ends lose their carriage
    // return, while a lone one stays.
    const std::pair<std::string, std::string> changed[] = {
        {"say \"cut\"\nthen stop", "say \"cut'\nthen stop"},
        {"{ 5\" } 6\" }", "{ 5' } 6' }"},
        {"\n}", " \n}"},
        {"one\r\ntwo\r", "one\ntwo\r"},
        {"pasted:\n}\nLOCATOR x\n{\nend", "pasted:\n }\nLOCATOR x\n{\nend"},
        {"a\r\n}\t\r\nLOCATOR x\r\n {\n}\n", "a\n }\t\nLOCATOR x\n {\n}\n"},
    };
    std::vector<std::pair<std::string, std::string>> cases(std::begin(changed), std::end(changed));
    // These come back unchanged, among them a brace on its own line followed by plain words, and
    // quotes that do not look like the end.
    for (const char* text :
         {"", " a  b ", "} EXTRA_ATTRIBUTES {", "\n\ttwo\n}\nlines\n", "\"", R"({ "a": "b" })", "a \"b\""})
        cases.emplace_back(text, text);

    for (const auto& [given, loaded] : cases)
    {
        auto& set = Create<ZObjectSet>();
        // The id is taken now, since the reference is of no use once the load has replaced the
        // model.
        const u32 id = set.GetId();
        set.SetAnnotation(given);
        ASSERT_EQ(Load(SaveText()), kSuccess) << given;
        EXPECT_EQ(Get<ZObjectSet>(id).GetAnnotation(), loaded);
    }
}

TEST_F(Collections, EveryShortAnnotationLeavesTheFileReadable)
{
    const std::string alphabet = "a \"\n}{\r";
    std::vector<std::string> texts = {""};
    // The list grows while it is walked, so it is indexed and not iterated, as growth may move its
    // elements. Shorter texts come first, and the walk ends at the first of three characters: 1 +
    // 7 + 49 + 343 = 400 texts.
    for (std::size_t from = 0; from < texts.size() && texts[from].size() < 3; ++from)
        for (const char character : alphabet)
            texts.push_back(texts[from] + character);

    for (const std::string& text : texts)
    {
        ASSERT_EQ(Load(TextFile("")), kSuccess);
        Create<ZObjectSet>().SetAnnotation(text);
        // A second set behind the first shows whether the annotation swallowed or cut off what
        // follows it.
        Create<ZObjectSet>().SetAnnotation("after");
        ASSERT_EQ(Load(SaveText()), kSuccess) << testing::PrintToString(text);
        const ZArray<ZBase*> sets = model.ListNodes();
        ASSERT_EQ(sets.Size(), 2) << testing::PrintToString(text);
        EXPECT_STREQ(NodeCast<ZObjectSet>(sets[1])->GetAnnotation(), "after") << testing::PrintToString(text);
        // Only a quote, a line end written on Windows and a chunk's end at the start have another form.
        if (text.find_first_of("\"\r") == std::string::npos && !text.starts_with("\n}"))
        {
            EXPECT_EQ(NodeCast<ZObjectSet>(sets[0])->GetAnnotation(), text) << testing::PrintToString(text);
        }
    }
}

/// An annotation as the text form keeps it: a line end written on Windows, a quote, a blank ahead of a first line end
/// and brace, and a blank that stands ahead of a brace at a line's start all count for nothing.
std::string Kept(std::string text)
{
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at))
        text.erase(at, 1);
    // Comes after the Windows line ends are reduced, so that " \r\n}" is recognised too.
    if (text.starts_with(" \n}"))
        text.erase(0, 1);
    // One blank goes where it begins the text or a line: "x\n }" becomes "x\n}", while "x }" stays
    // as it is.
    for (std::size_t at = text.find(" }"); at != std::string::npos; at = text.find(" }", at + 1))
        if (at == 0 || text[at - 1] == '\n')
            text.erase(at, 1);
    // A quote may come back as an apostrophe, so both kinds are dropped from either side of the
    // comparison.
    std::erase(text, '"');
    std::erase(text, '\'');
    return text;
}

TEST_F(Collections, EveryAnnotationOfBracesAndLinesReadsBackClosed)
{
    const std::string_view pieces[] = {"\n", "\r\n",      "}", "{",     "\"",           " ",
                                       "\t", "LOCATOR x", "a", "\n}\n", "\nBONE b\n{\n"};
    // Fixed seeds give the same 1000 texts of up to 11 pieces on each run, so a failure can be
    // repeated.
    for (const unsigned seed : {1u, 2u, 3u, 4u, 5u})
    {
        std::mt19937 random(seed);
        for (int trial = 0; trial < 200; ++trial)
        {
            std::string text;
            for (auto length = random() % 12; length-- > 0;)
                text += pieces[random() % std::size(pieces)];

            SCOPED_TRACE(testing::PrintToString(text));
            ASSERT_EQ(Load(TextFile("")), kSuccess);
            Create<ZObjectSet>().SetAnnotation(text);
            Create<ZObjectSet>().SetAnnotation("after");
            warnings.clear();
            ASSERT_EQ(Load(SaveText()), kSuccess);
            EXPECT_THAT(warnings, testing::IsEmpty());
            const ZArray<ZBase*> sets = model.ListNodes();
            ASSERT_EQ(sets.Size(), 2);
            // Both sides are reduced in the same way, so just the differences that the text form
            // is allowed to make are ignored.
            EXPECT_EQ(Kept(NodeCast<ZObjectSet>(sets[0])->GetAnnotation()), Kept(text));
            EXPECT_STREQ(NodeCast<ZObjectSet>(sets[1])->GetAnnotation(), "after");
        }
    }
}

TEST_F(Collections, AnAnnotationMayBeLooselyQuoted)
{
    // Quotes may be missing on one side or both, a lone quote is an empty annotation, and blanks
    // or an unknown field behind the closing quote do no harm.
    const std::pair<std::string, std::string> cases[] = {
        {"word\n", "word"}, {"word\"\n", "word"}, {"\"\n", ""}, {"\"a b\" ", "a b"}, {"\"a\" \n\tlater 1\n", "a"},
    };
    for (const auto& [text, annotation] : cases)
    {
        ASSERT_EQ(Load(TextFile(TextNode("OBJECT_SET", "set", 1, "num_items 0 annotation " + text))), kSuccess) << text;
        EXPECT_EQ(Get<ZObjectSet>(1).GetAnnotation(), annotation);
    }
}

TEST_F(Collections, AnAnnotationWithoutItsClosingQuoteEndsWithItsChunk)
{
    // The following set has a proper closing quote, which the unclosed annotation before it must
    // not run on to and take as its own.
    const std::string later = TextNode("OBJECT_SET", "later", 2, "\tnum_items 0\n\tannotation \"closed\"\n") +
                              TextNode("LOCATOR", "last", 3, "");
    // In the last case a brace stands alone on a line but is followed by more text of the same
    // chunk, so it belongs to the annotation.
    const std::pair<std::string, std::string> cases[] = {
        {"\"never closed\n", "never closed"},
        {"\"two\nlines\r\n", "two\nlines"},
        {"\"a \"quote\" inside\n", "a \"quote\" inside"},
        {"\"a\n}\n\tbrace\n", "a\n}\n\tbrace"},
    };
    for (const auto& [text, annotation] : cases)
    {
        for (const std::string& after : {std::string(), later})
        {
            SCOPED_TRACE(testing::PrintToString(text + after));
            warnings.clear();
            ASSERT_EQ(Load(TextFile(TextNode("OBJECT_SET", "set", 1, "\tnum_items 0\n\tannotation " + text) + after)),
                      kSuccess)
                << testing::PrintToString(errors);
            EXPECT_EQ(Get<ZObjectSet>(1).GetAnnotation(), annotation);
            EXPECT_THAT(warnings,
                        ElementsAre("The annotation of set \"set\" has no closing quote; it ends with its chunk"));
            if (!after.empty())
            {
                EXPECT_STREQ(Get<ZObjectSet>(2).GetAnnotation(), "closed");
                EXPECT_TRUE(model.HasNode(3));
            }
        }
    }
}

} // namespace
} // namespace ZVK
