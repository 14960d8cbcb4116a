/*
 * Pins the exact text that the line writers put into an ExportStream, and how the stream behaves
 * with large and with failing output. The text tests hand a lambda to Written, which supplies the
 * stream and returns what was written, so a changed tab, space or number format shows up as a
 * string mismatch. The failure test opens its streams itself, because it needs the results of the
 * writers and of Close.
 */
#include "output/LineWriters.h"

#include "exporter/ContextFixture.h"

#include <maya/MFloatVector.h>
#include <maya/MFnDependencyNode.h>
#include <maya/MIntArray.h>
#include <maya/MPoint.h>

#include <limits>

using namespace ZVK;
using namespace host;

using LineWriters = ContextFixture;

constexpr float kNan = std::numeric_limits<float>::quiet_NaN();

TEST_F(LineWriters, WriteOneIndentedLineEach)
{
    MIntArray ints;
    ints.append(5);
    ints.append(7);
    // The NaN factor counts as 0 and is also overwritten with 0 in this array, because the writer
    // gets a pointer to it: {1.5, 2, 3} comes out as 3 0 3.
    AxisScale scale = {2, kNan, 1};

    EXPECT_EQ(Written([&](ExportStream& out) {
                  IndentOut(out);
                  // No line writes the closing brace; it comes when the block leaves scope at the
                  // end of the lambda.
                  const ScopedBlock block(out, "BLOCK", 3u, true);
                  WriteIntLine(out, "int", -8);
                  WriteFloatLine(out, "nan", kNan);
                  WriteFloat2Line(out, "two", 0.1f, 1234567.f);
                  WriteFloat3Line(out, "three", {1.5f, 2, 3}, &scale);
                  // 1e-60 prints as 0 here, while the point item below keeps it and drops the
                  // fourth coordinate.
                  WriteDouble3Line(out, "doubles", {1e-60, kNan, 1.0 / 3});
                  WriteColourLine(out, "colour", {1, 0.5f, 0.25f, 0.75f});
                  WriteStringLine(out, "path", "C:\\new");
                  WriteIntArrayLine(out, "ints", ints);
                  WriteIntItem(out, 4);
                  WriteFloatItem(out, kNan);
                  WritePointItem(out, {1e-60, kNan, 3, 4});
              }),
              "BLOCK 3 1\n{\n\tint -8\n\tnan 0\n\ttwo 0.1 1.23457e+06\n\tthree 3 0 3\n\tdoubles 0 0 0.333333\n"
              "\tcolour 1 0.5 0.25\n\tpath \"C:\\new\"\n\tints 2  5 7\n\t\t4\n\t\t0\n\t\t1e-60 0 3\n}\n");
    EXPECT_EQ(scale[1], 0);
    // The vertical tab passes through unescaped, unlike the other control characters.
    // WriteStringLine above adds quotes but leaves the backslash single.
    EXPECT_EQ(QuoteString("a\"\\\a\t\n\r\v"), "\"a\\\"\\\\\\a\\t\\n\\r\v\"");
}

TEST_F(LineWriters, PlugLinesLeaveOutWhatCannotBeRead)
{
    const MFnDependencyNode node(
        AddTransform("t").Set("translate", {1, 2, 3}).Add(attr::String("note")).Set("note", "hi"));
    // The first two rows yield no line: one attribute does not exist and translateX has no three
    // children to read.
    constexpr PlugLine kLines[] = {
        {"missing", "noSuchAttribute"},
        {"no_compound", "translateX", PlugLine::kFloat3},
        {"visible", "visibility", PlugLine::kInt},
        {"y", "ty"},
        {"scaled_y", "ty", PlugLine::kScaledFloat},
        {"t", "translate", PlugLine::kFloat3},
        {"scaled_t", "translate", PlugLine::kScaledFloat3},
        {"note", "note", PlugLine::kString},
    };
    // Single values take the uniform factor, so y gives 2 * 10 = 20, while triples take these per
    // axis: 1 * 2, 2 * 3, 3 * 4.
    AxisScale scale = {2, 3, 4};

    EXPECT_EQ(Written([&](ExportStream& out) { EXPECT_FALSE(WritePlugLines(out, node, kLines, 10, &scale)); }),
              "visible 1\ny 2\nscaled_y 20\nt 1 2 3\nscaled_t 2 6 12\nnote \"hi\"\n");
    EXPECT_THAT(Errors(), testing::IsEmpty());
}

TEST_F(LineWriters, StreamLosesNothingAcrossItsBuffer)
{
    // One large piece is followed by many small ones, so both ways of filling the buffer are
    // covered.
    std::string expected(200'000, 'x');
    const std::string text = Written([&](ExportStream& out) {
        out << expected;
        for (int i = 0; i < 50'000; ++i)
        {
            out << i << " items\n";
            expected += std::to_string(i) + " items\n";
        }
    });
    EXPECT_TRUE(text == expected);
}

TEST_F(LineWriters, StreamRemembersAFailure)
{
    ExportStream unopened("no/such/folder/scene.zvk");
    EXPECT_FALSE(WriteIntLine(unopened, "id", 1));
    EXPECT_FALSE(unopened.Close());

#ifndef _WIN32
    for (const std::size_t size : {1u, 200'000u})
    {
        // Opening /dev/full succeeds and only writing to it fails. A single character may sit in
        // the buffer until Close, so Close has to report the failure for both sizes.
        ExportStream full("/dev/full");
        ASSERT_TRUE(full.IsGood());
        EXPECT_FALSE((full << std::string(size, 'x')).Close());
    }
#endif
}
