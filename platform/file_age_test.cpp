/*
 * Tests fileAge in a temporary folder: missing names, empty names and folders give -1, and two
 * modification times in one second give different values.
 */
#include "platform/file_age.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "testsupport/temp_dir.h"

namespace {

using FileAgeTest = testsupport::TempDirTest;

// Sets the access and modification times to exact nanoseconds with utimensat; a failing ASSERT
// returns from this helper only.
void setModified(const char* name, long seconds, long nanoseconds) {
    const timespec times[2] = {{seconds, nanoseconds}, {seconds, nanoseconds}};
    ASSERT_EQ(::utimensat(AT_FDCWD, name, times, 0), 0);
}

TEST_F(FileAgeTest, MissingFileAndFolderAreMinusOne) {
    EXPECT_EQ(platform::fileAge("manage.txt"), -1);
    ASSERT_EQ(::mkdir("manage.txt", 0755), 0);
    EXPECT_EQ(platform::fileAge("manage.txt"), -1);
    EXPECT_EQ(platform::fileAge(""), -1);
}

TEST_F(FileAgeTest, TwoWritesWithinOneSecondDiffer) {
    testsupport::writeBytes("manage.txt", "a");
    setModified("manage.txt", 1700000000, 100);
    const auto first = platform::fileAge("manage.txt");
    setModified("manage.txt", 1700000000, 900000000);
    const auto second = platform::fileAge("manage.txt");
    // 1700000000 s and 100 ns trace to 1700000000 × 1000000000 + 100.
    EXPECT_EQ(first, 1700000000LL * 1000000000 + 100);
    EXPECT_NE(first, second);
}

}  // namespace
