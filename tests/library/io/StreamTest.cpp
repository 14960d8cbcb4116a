/*
 * Exercises the binary and text streams at their edges: counts returned by transfers, a short
 * read, tokens longer than usual, a foreign locale and an overlong log message. The first two
 * tests write a file and read it back through the stream classes, while the locale test goes
 * through a whole load and save.
 */
#include "library/LibraryTest.h"

#include <ZVK/io/FieldIO.h>

#include <locale>

namespace ZVK
{
namespace
{

using testing::ElementsAre;
using Streams = LibraryTest;

TEST_F(Streams, BinaryTransfersCountWhatTheyMove)
{
    std::string text = "abcde";
    ZArray<std::string> texts{"", "xy"};
    ZArray<ZVector3> points{{1, 2, 3, 9}};
    ZFileIO out(PathOf("data"), false);
    // The result counts elements, not bytes: one for the length and five for the characters. The
    // array below gives 1 for its size, 1 for "" and 3 for "xy".
    EXPECT_EQ(out.DoData(text), 6u);
    EXPECT_EQ(out.DoData(texts), 5u);
    EXPECT_EQ(out.DoData(points), 2u);
    out.Close();
    EXPECT_EQ(ReadFile(PathOf("data")),
              std::string(Bytes().Text("abcde").U32({2}).Text("").Text("xy").U32({1}).F32({1, 2, 3})));

    ZFileIO in(PathOf("data"), true);
    // Strings carry a two-byte length, so the points' values begin at 7 + 4 + 2 + 4 + 4 = 21. Only
    // one whole vector is left for the four requested.
    in.Skip(21);
    ZVector3 run[4];
    EXPECT_EQ(in.DoData(run, 4), 1u);
    EXPECT_EQ(run[0], (ZVector3{1, 2, 3}));
    EXPECT_FALSE(in.IsValid());
    EXPECT_THAT(errors, ElementsAre("ZFileIO::DoData : expected to read/write 4 elements got 1"));
}

TEST_F(Streams, NoTokenIsCutWhereAFileIsReadInPieces)
{
    constexpr u32 kCount = 50'000;
    const std::string giant(200'000, 'x');
    std::string text;
    for (u32 i = 0; i < kCount; ++i)
        text += std::to_string(i * 7919) + ' ';
    WriteFile(PathOf("data"), text + giant + "\n\"" + giant + " y\" end");

    const ZFileHandle file(std::fopen(PathOf("data").c_str(), "rb"));
    ZTextReader in(file.get());
    for (u32 i = 0, value = 0; i < kCount; ++i)
    {
        in >> value;
        ASSERT_EQ(value, i * 7919);
    }
    EXPECT_EQ(in.ReadToken(), giant);
    std::string word;
    EXPECT_TRUE(ReadQuotedWord(in, word));
    EXPECT_EQ(word, giant + " y");
    EXPECT_EQ(in.GetBytesLeft(), 4u);
    EXPECT_TRUE(ExpectKeyword("END", in, word));
    EXPECT_TRUE(in.IsAtEnd());
}

TEST_F(Streams, TextIgnoresTheLocale)
{
    struct Continental : std::numpunct<char>
    {
        // The count of 1 keeps the locale from deleting a facet that lives on the stack.
        Continental() : std::numpunct<char>(1) {}
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    } continental;

    const std::string fixture = ReadFixture("core");
    const std::locale before = std::locale::global(std::locale(std::locale(), &continental));
    EXPECT_EQ(Load(fixture), kSuccess);
    EXPECT_EQ(SaveText(), fixture);
    // Must happen before the facet goes out of scope, since the global locale still refers to it.
    std::locale::global(before);
}

TEST_F(Streams, LongMessagesAreCut)
{
    GetLogger()->Logf(kLogError, "%s", std::string(2000, 'x').c_str());
    EXPECT_THAT(errors, ElementsAre(std::string(1023, 'x')));
}

} // namespace
} // namespace ZVK
