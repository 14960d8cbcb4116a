// Every kind of chunk, in both forms, cut at every byte. The sanitizers watch for crashes and leaks, and every cut that
// fails says why.

#include "library/LibraryTest.h"

#include <cstring>

namespace ZVK
{
namespace
{

// Each parameter names a text file, which is cut as it stands and again after a round trip through
// the model into binary.
class Cut : public LibraryTest, public testing::WithParamInterface<std::string>
{
protected:
    LoadResult LoadCut(const std::string& file)
    {
        // Errors left from an earlier cut would hide a failure that gives none.
        errors.clear();
        const LoadResult result = Load(file);
        EXPECT_TRUE(result == kSuccess || !errors.empty()) << "fails with " << result << " and no error";
        return result;
    }

    const std::string text = GetParam() == "declarations" ? ReadFile(ZVK_FUZZ_FOLDER "/seeds/text/declarations.zvk")
                                                          : ReadFixture(GetParam());
};

/// The places at which a binary file without images may end.
std::set<std::size_t> ChunkBoundaries(const std::string& file)
{
    std::set<std::size_t> boundaries{file.size()};
    for (std::size_t start = BinaryFile("").size(); start < file.size();)
    {
        // The first boundary lies right behind the header and the image count: a file without
        // chunks loads.
        boundaries.insert(start);
        u32 size = 0;
        std::memcpy(&size, &file[start + 4], sizeof size);
        // The size counts the whole chunk, including its own 8-byte head, so it leads straight to
        // the next one.
        start += size;
    }
    return boundaries;
}

TEST_P(Cut, TextFailsInsideAChunk)
{
    for (std::size_t size = 0; size < text.size(); ++size)
    {
        const std::string head = text.substr(0, size);
        const LoadResult result = LoadCut(head);
        // Inside a chunk means that the last brace alone on its line has no closing brace at a
        // line start behind it. Cuts elsewhere may succeed or fail.
        const std::size_t opened = head.rfind("\n{\n");
        const bool inChunk = opened != std::string::npos && head.find("\n}", opened) == std::string::npos;
        ASSERT_TRUE(!inChunk || result != kSuccess) << "cut at " << size;
    }
}

TEST_P(Cut, BinarySucceedsOnlyBetweenChunks)
{
    ASSERT_EQ(Load(text), kSuccess);
    const std::string binary = SaveBinary();
    const std::set<std::size_t> boundaries = ChunkBoundaries(binary);
    // Checks both directions, and includes the uncut file, whose size is a boundary too.
    for (std::size_t size = 0; size <= binary.size(); ++size)
        ASSERT_EQ(LoadCut(binary.substr(0, size)) == kSuccess, boundaries.contains(size)) << "cut at " << size;
}

// Names tests by file instead of by index; GoogleTest takes only letters, digits and underscores
// here.
const auto kNameOfFile = [](const auto& file) { return file.param; };
INSTANTIATE_TEST_SUITE_P(Fixtures, Cut, testing::ValuesIn(ListFixtures()), kNameOfFile);
INSTANTIATE_TEST_SUITE_P(Framing, Cut, testing::Values("declarations"), kNameOfFile);

} // namespace
} // namespace ZVK
