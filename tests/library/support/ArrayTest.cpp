/*
 * Exercises the array's growth, its in-place edits and its behaviour when memory runs out. The
 * cases check capacity and alignment as well as contents, since callers can see all of them.
 */
#include <ZVK/support/Array.h>

#include <gmock/gmock.h>

#include <string>

namespace ZVK
{
namespace
{

using testing::ElementsAre;

TEST(Array, GrowsByHalfInAlignedBlocksAndShrinksOnlyOnRequest)
{
    ZArray<u8> array;
    // A full array grows by half, rounded down, but by at least one: 1 gives 2, 4 gives 6, 9 gives
    // 13.
    for (const u32 capacity : {1, 2, 3, 4, 6, 6, 9, 9, 9, 13})
    {
        array.Append(7);
        EXPECT_EQ(array.Capacity(), capacity);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(array.begin()) % 16, 0u);
    }
    array.Reserve(40);
    array.Resize(2);
    EXPECT_EQ(array.Capacity(), 40u);
    array.Reserve(0);
    EXPECT_EQ(array.Capacity(), 0u);
    EXPECT_TRUE(array.Empty());
}

TEST(Array, InsertsItsOwnElementsAndErases)
{
    // Forty characters exceed the usual small-string buffer, so a source moved or freed during
    // insertion would show.
    const std::string longText(40, 'b');
    ZArray<std::string> array{"a", longText};
    const std::string* const first = array.Insert(array.begin(), 2, array[1]);
    EXPECT_EQ(first, array.begin());
    array.Append(array[2]);
    EXPECT_THAT(array, ElementsAre(longText, longText, "a", longText, "a"));

    array.Erase(array.begin(), array.begin() + 2);
    EXPECT_TRUE(array.RemoveFirst("a"));
    EXPECT_FALSE(array.RemoveFirst("c"));
    EXPECT_THAT(array, ElementsAre(longText, "a"));
}

TEST(Array, StaysAsItWasWhenItCannotGrow)
{
    ZArray<u64> array{1, 2};
    EXPECT_THROW(array.Resize(0xFFFFFFFF), std::bad_alloc);
    EXPECT_THAT(array, ElementsAre(1, 2));
}

} // namespace
} // namespace ZVK
