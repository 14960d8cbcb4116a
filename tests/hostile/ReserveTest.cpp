// No count in a file makes a load reserve more than a few times the file's size. Each number of every fixture, in
// both forms, is set to the largest count that one byte (or one token) per item would let through, in the file for
// text and in its chunk for binary, and the most memory that the load held at once is weighed against the file.

#include "hostile/Chunks.h"
#include "library/LibraryTest.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#if defined(__SANITIZE_ADDRESS__)
#define ZVK_WATCHES_THE_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZVK_WATCHES_THE_HEAP 1
#endif
#endif

#ifdef ZVK_WATCHES_THE_HEAP
extern "C"
{
    int __sanitizer_install_malloc_and_free_hooks(void (*onMalloc)(const volatile void*, std::size_t),
                                                  void (*onFree)(const volatile void*));
    std::size_t __sanitizer_get_allocated_size(const volatile void* block);
}
#endif

namespace ZVK
{
namespace
{

/// The bytes that the process holds, counted from the last `Start`, and the most it held since.
class Heap
{
public:
    static bool CanWatch()
    {
#ifdef ZVK_WATCHES_THE_HEAP
        static const bool installed = __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree) != 0;
        return installed;
#else
        return false;
#endif
    }

    static void Start()
    {
        s_held = s_most = 0;
    }
    static std::int64_t Most()
    {
        return s_most;
    }

private:
#ifdef ZVK_WATCHES_THE_HEAP
    static void OnMalloc(const volatile void* /*block*/, std::size_t size)
    {
        s_held += static_cast<std::int64_t>(size);
        s_most = std::max(s_most, s_held);
    }

    static void OnFree(const volatile void* block)
    {
        if (block)
            s_held -= static_cast<std::int64_t>(__sanitizer_get_allocated_size(block));
    }
#endif

    static inline std::int64_t s_held = 0;
    static inline std::int64_t s_most = 0;
};

/// A load that fails holds at most four times its file, and what loading a fixture takes whatever its counts say.
/// (A user may count on 16 MB for the latter; a fixture takes far less.)
constexpr std::int64_t kMostPerFileByte = 4;
constexpr std::int64_t kFixedBytes = 1 << 17;
/// Lets each count reach far beyond what a fixture holds, while every block that a sound count asks for stays below
/// the size from which the allocator rounds blocks up to whole huge pages.
constexpr std::size_t kPadding = 1 << 16;

class Reserve : public LibraryTest, public testing::WithParamInterface<std::string>
{
protected:
    void SetUp() override
    {
        if (!Heap::CanWatch())
            GTEST_SKIP() << "this build cannot watch the heap";
    }

    /// Loads the file and checks what it reserved, and that a failure says why.
    void LoadAndWeigh(const std::string& file, const std::string& where)
    {
        errors.clear();
        Heap::Start();
        const LoadResult result = Load(file);
        const std::int64_t most = Heap::Most();
        model.Clear();
        EXPECT_LE(most, kMostPerFileByte * static_cast<std::int64_t>(file.size()) + kFixedBytes) << where;
        EXPECT_TRUE(result == kSuccess || !errors.empty()) << where << " fails with " << result << " and no error";
    }
};

bool IsWholeNumber(std::string_view token)
{
    return !token.empty() &&
           std::ranges::all_of(token, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

TEST_P(Reserve, NoTextCountReservesBeyondTheFile)
{
    const std::string text = ReadFixture(GetParam());
    for (std::size_t start = 0; start < text.size();)
    {
        const std::size_t end = std::min(text.find_first_of(" \t\r\n", start), text.size());
        if (IsWholeNumber(std::string_view(text).substr(start, end - start)))
        {
            // One token of a count's items takes a character and a blank.
            const std::size_t count = (text.size() - end + kPadding) / 2 - 8;
            LoadAndWeigh(text.substr(0, start) + std::to_string(count) + text.substr(end) + std::string(kPadding, ' '),
                         "text " + text.substr(start, end - start) + " at " + std::to_string(start));
        }
        start = end + 1;
    }
}

/// Each chunk in turn is padded with bytes that no field reads as a length or a count, and each number in it that could
/// be a count is set to the most that the padded chunk could hold.
TEST_P(Reserve, NoBinaryCountReservesBeyondTheFile)
{
    ASSERT_EQ(Load(ReadFixture(GetParam())), kSuccess);
    const std::string sound = SaveBinary();
    model.Clear();
    for (const Chunk& chunk : ListChunks(sound))
    {
        std::string binary = sound.substr(0, chunk.end) + std::string(kPadding, '\xFF') + sound.substr(chunk.end);
        const u32 paddedSize = static_cast<u32>(chunk.end - chunk.start + kPadding);
        std::memcpy(&binary[chunk.start + 4], &paddedSize, sizeof paddedSize);
        for (std::size_t at = chunk.GetPayload(); at + sizeof(u32) <= chunk.end; ++at)
        {
            const u32 was = ValueAt<u32>(binary, at);
            if (was > 0xFFFF)
                continue;
            const auto count = static_cast<u32>(chunk.end + kPadding - at - sizeof(u32));
            std::memcpy(&binary[at], &count, sizeof count);
            LoadAndWeigh(binary, "binary " + std::to_string(was) + " at " + std::to_string(at) +
                                     " in a chunk of type " + std::to_string(chunk.type));
            std::memcpy(&binary[at], &was, sizeof was);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, Reserve, testing::ValuesIn(ListFixtures()),
                         [](const auto& file) { return file.param; });

} // namespace
} // namespace ZVK
