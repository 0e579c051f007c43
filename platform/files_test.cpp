/*
 * Tests the file helpers in a temporary working folder: pattern cases, bytewise listings that
 * include folders, deletion that spares folders, stamps that tell apart two writes in one second
 * and a renamed-in save, regular-file sizes, openDocument's refusals, one file under several
 * spellings, and the fixed clock.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/clock.h"
#include "platform/text_file.h"
#include "testsupport/temp_dir.h"

namespace {

using testsupport::writeBytes;

// The fixture's folder is the current directory, as CurrentDirectory checks, so the relative names
// below stay inside it.
class FilesTest : public testsupport::TempDirTest {};

TEST(PatternTest, MatchesStarAndQuestionMarkCaseSensitively) {
    struct Case {
        const char* pattern;
        const char* name;
        bool match;
    } cases[] = {
        {"who*.txt", "who.txt", true},
        {"who*.txt", "who12-34.txt", true},
        {"who*.txt", "Who.txt", false},
        {"who*.txt", "who.txt.bak", false},
        {"err*.txt", "error.txt", true},
        {"who*.csv", "who1-2-3.csv", true},
        {"*", "", true},
        {"a?c", "abc", true},
        {"a?c", "ac", false},
        {"*a*b", "xaybzb", true},
        {"*.txt", "a.txt.txt", true},
        {"who*.txt", "remove_e.txt", false},
    };
    // Pattern and name are printed on failure to show which case broke.
    for (const Case& c : cases)
        EXPECT_EQ(platform::matchesPattern(c.pattern, c.name), c.match)
            << c.pattern << " " << c.name;
}

TEST_F(FilesTest, ListsMatchesSortedBytewiseFoldersIncluded) {
    // "who\x81.txt" holds a byte above 0x7F, which sorts last only when bytes compare as unsigned.
    for (const char* name : {"who.txt", "who9-1.txt", "who10-1.txt", "manage.txt", "who\x81.txt"})
        writeBytes(name, "x");
    // A folder whose name matches is listed like a file.
    ASSERT_EQ(::mkdir("who-dir.txt", 0755), 0);
    // The order is bytewise: '-' (0x2D) < '.' (0x2E) < '1' < '9' < 0x81, so "who10-1.txt" comes
    // before "who9-1.txt".
    EXPECT_EQ(platform::listMatchingFiles("who*.txt"),
              (std::vector<std::string>{"who-dir.txt", "who.txt", "who10-1.txt", "who9-1.txt",
                                        "who\x81.txt"}));
    // When nothing matches, the result is an empty list, not an error.
    EXPECT_TRUE(platform::listMatchingFiles("none*").empty());
}

TEST_F(FilesTest, DeletesFilesButNeverFolders) {
    writeBytes("a.txt", "x");
    ASSERT_EQ(::mkdir("d", 0755), 0);
    EXPECT_TRUE(platform::deleteFile("a.txt"));
    EXPECT_FALSE(platform::fileExists("a.txt"));
    // A folder is refused, and isFolder shows it still exists.
    EXPECT_FALSE(platform::deleteFile("d"));
    EXPECT_TRUE(platform::isFolder("d"));
    EXPECT_FALSE(platform::deleteFile("missing"));
}

TEST_F(FilesTest, CurrentDirectory) { EXPECT_EQ(platform::currentDirectory(), dir_.path()); }

TEST_F(FilesTest, MissingFileAndFolderHaveTheMissingAge) {
    EXPECT_TRUE(platform::fileAge("manage.txt").missing());
    // stat fails on an empty name, giving the missing stamp.
    EXPECT_TRUE(platform::fileAge("").missing());
    ASSERT_EQ(::mkdir("manage.txt", 0755), 0);
    EXPECT_TRUE(platform::fileAge("manage.txt").missing());
}

TEST_F(FilesTest, TwoWritesWithinOneClockTickAreTwoAges) {
    // Times with nanoseconds: two writes in one second differ.
    writeBytes("manage.txt", "a");
    // Both times fall in the same second and differ only in nanoseconds.
    const timespec early[2] = {{1700000000, 100}, {1700000000, 100}};
    const timespec late[2] = {{1700000000, 900000000}, {1700000000, 900000000}};
    ASSERT_EQ(::utimensat(AT_FDCWD, "manage.txt", early, 0), 0);
    const platform::FileStamp first = platform::fileAge("manage.txt");
    EXPECT_EQ(first.modified, 1700000000LL * 1000000000 + 100);
    ASSERT_EQ(::utimensat(AT_FDCWD, "manage.txt", late, 0), 0);
    EXPECT_NE(platform::fileAge("manage.txt"), first);
    // A save renames a new file into place: even with the same bytes and the
    // same times it is another age.
    const platform::FileStamp saved = platform::fileAge("manage.txt");
    // replaceTextFile writes a temporary file and renames it over the name, so the name gets a new
    // inode.
    ASSERT_TRUE(platform::replaceTextFile("manage.txt", "a"));
    // Setting the times back to "late" leaves the new inode, and the change time, to tell the
    // stamps apart.
    ASSERT_EQ(::utimensat(AT_FDCWD, "manage.txt", late, 0), 0);
    EXPECT_NE(platform::fileAge("manage.txt"), saved);
}

TEST_F(FilesTest, SizeOfRegularFilesOnly) {
    writeBytes("a.txt", "abc\r\n");
    writeBytes("empty.txt", "");
    ASSERT_EQ(::mkdir("d", 0755), 0);
    ASSERT_EQ(::mkfifo("pipe", 0644), 0);
    // The link follows to a.txt, whose "abc\r\n" is 5 bytes.
    ASSERT_EQ(::symlink("a.txt", "link"), 0);
    struct Case {
        const char* name;
        bool regular;
        std::uint64_t size;
    } cases[] = {
        {"a.txt", true, 5}, {"empty.txt", true, 0}, {"link", true, 5},
        {"d", false, 7},    {"pipe", false, 7},     {"missing", false, 7},
    };
    for (const Case& c : cases) {
        // 7 is a sentinel: a failing call must leave size untouched, which the expected 7s check.
        std::uint64_t size = 7;
        EXPECT_EQ(platform::regularFileSize(c.name, size), c.regular) << c.name;
        EXPECT_EQ(size, c.size) << c.name;
    }
}

TEST_F(FilesTest, OpeningAMissingDocumentFails) {
    EXPECT_FALSE(platform::openDocument("missing.pdf", ""));
    EXPECT_FALSE(platform::openDocument("", ""));
    // Names are passed whole, however long.
    EXPECT_FALSE(platform::openDocument(std::string(300, 'd') + ".chm", std::string(100, 'p')));
    writeBytes("a.pdf", "x");
    // The file exists, but the parameters alone make it fail, so nothing is started.
    EXPECT_FALSE(platform::openDocument("a.pdf", "-x"));  // the opener takes no parameters
}

TEST_F(FilesTest, SameFileHoweverSpelled) {
    writeBytes("a.txt", "x");
    writeBytes("b.txt", "x");
    ASSERT_EQ(::mkdir("sub", 0755), 0);
    // "here" is a link to the fixture folder, giving a spelling through a link.
    ASSERT_EQ(::symlink(dir_.path().c_str(), "here"), 0);
    for (const std::string& name : {std::string("./a.txt"), std::string("sub/../a.txt"),
                                    dir_.path() + "/a.txt", std::string("here/a.txt")})
        EXPECT_TRUE(platform::sameFile("a.txt", name)) << name;
    EXPECT_FALSE(platform::sameFile("a.txt", "b.txt"));
    EXPECT_FALSE(platform::sameFile("a.txt", "missing.txt"));
}

TEST(ClockTest, FixedClockHoldsUntilCleared) {
    platform::setFixedClock(1000);
    EXPECT_EQ(platform::currentTime(), 1000);
    platform::clearFixedClock();
    // After clearing, the system clock is read, and it is far past 1000 s.
    EXPECT_GT(platform::currentTime(), 1000);
}

}  // namespace
