/*
 * Checks how a path is split into directory and name, and how a file's size and write time are
 * read back from disk.
 */
#include "library/LibraryTest.h"

#include <ZVK/support/System.h>

#include <sys/types.h>
#include <utime.h>

namespace ZVK
{
namespace
{

using testing::ElementsAre;
using FileInfo = LibraryTest;

TEST_F(FileInfo, SplitsThePathAtItsLastSeparator)
{
    // Backslashes in the directory come back as slashes. A separator at the very start does not
    // split: the name keeps it and the directory is "./", as for a bare name.
    const std::array<const char*, 3> cases[] = {
        {"a\\b/c.zvk", "a/b", "c.zvk"}, {"c.zvk", "./", "c.zvk"}, {"/c.zvk", "./", "/c.zvk"}};
    for (const auto& [path, directory, name] : cases)
    {
        ZFileInfo info;
        info.Set(path);
        EXPECT_EQ(info.GetDirectory(), directory);
        EXPECT_EQ(info.GetName(), name);
        EXPECT_EQ(info.GetSize(), 0u);
    }
}

TEST_F(FileInfo, GivesTheSizeAndTheLastWriteInUtc)
{
    // 2008 began 1,199,145,600 seconds after 1970, and its 5th of March 64 days later.
    constexpr std::time_t kWritten = 1'199'145'600 + ((64 * 24 + 9) * 60 + 7) * 60 + 3;
    WriteFile(PathOf("old.zvk"), "12345");
    // Access and modification time are set alike, so only the second matters to the dates read
    // below.
    utimbuf times{kWritten, kWritten};
    ASSERT_EQ(utime(PathOf("old.zvk").c_str(), &times), 0);

    ZFileInfo info;
    info.Set(PathOf("old.zvk"));
    EXPECT_EQ(info.GetSize(), 5u);
    // Both routes to the date must agree, with months counted from 1 and the year in full.
    for (const ZDate& date : {info.GetDate(), GetFileDate(PathOf("old.zvk"))})
        EXPECT_THAT((std::array{date.day, date.month, date.year, date.hour, date.minute, date.second}),
                    ElementsAre(5, 3, 2008, 9, 7, 3));
}

} // namespace
} // namespace ZVK
