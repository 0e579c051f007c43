#include "board/temporary_files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/testsupport/temp_dir.h"

namespace {

using testsupport::crlf;
using testsupport::readBytes;
using testsupport::writeBytes;

class TemporaryFilesTest : public testsupport::TempDirTest {};

TEST_F(TemporaryFilesTest, ListsOutputsInPatternOrder) {
    for (const char* name : {"who.txt", "error.txt", "who12-34.txt", "who8765-5-7.txt",
                             "who12-34.csv", "manage.txt", "serial.txt", "drafo.csv", "exclude.txt",
                             "optional.txt", "Who1-2.txt", "who\x82\xa0.txt"})
        writeBytes(name, "x");
    std::filesystem::create_directory("who-dir.txt");  // folders are listed too
    writeBytes("remove_e.txt", "stale.txt\r\n");

    EXPECT_TRUE(listTemporaryFiles());
    EXPECT_EQ(readBytes("remove_e.txt"),
              crlf("error.txt\nwho12-34.csv\nwho-dir.txt\nwho.txt\nwho12-34.txt\n"
                   "who8765-5-7.txt\nwho\x82\xa0.txt\n"));
}

TEST_F(TemporaryFilesTest, NothingMatchingGivesAnEmptyList) {
    writeBytes("manage.txt", "x");
    EXPECT_TRUE(listTemporaryFiles());
    EXPECT_TRUE(std::filesystem::exists("remove_e.txt"));
    EXPECT_EQ(readBytes("remove_e.txt"), "");
}

TEST_F(TemporaryFilesTest, ListThatCannotBeMadeIsLogged) {
    std::filesystem::create_directory("remove_e.txt");
    writeBytes("who.txt", "x");
    EXPECT_FALSE(listTemporaryFiles());
    EXPECT_EQ(readBytes("error.txt"), "ofstream remove_e(REMOVE_ERROR_TEXT)\r\n");
}

TEST_F(TemporaryFilesTest, ListThatCannotBeWrittenIsLogged) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    std::filesystem::create_symlink("/dev/full", "remove_e.txt");
    writeBytes("who.txt", "x");
    EXPECT_FALSE(listTemporaryFiles());
    EXPECT_EQ(readBytes("error.txt"), "ofstream remove_e(REMOVE_ERROR_TEXT)\r\n");
}

TEST_F(TemporaryFilesTest, GivenTableStopsAtEmptySlotAndAfterEight) {
    for (const char* name :
         {"a.txt", "b.txt", "c.txt", "d.txt", "e.txt", "f.txt", "g.txt", "h.txt", "i.txt"})
        writeBytes(name, "x");
    EXPECT_TRUE(listTemporaryFiles({"a*", "", "b*"}));
    EXPECT_EQ(readBytes("remove_e.txt"), "a.txt\r\n");

    EXPECT_TRUE(listTemporaryFiles({"a*", "b*", "c*", "d*", "e*", "f*", "g*", "h*", "i*"}));
    EXPECT_EQ(readBytes("remove_e.txt"),
              crlf("a.txt\nb.txt\nc.txt\nd.txt\ne.txt\nf.txt\ng.txt\nh.txt\n"));

    EXPECT_TRUE(listTemporaryFiles({}));
    EXPECT_EQ(readBytes("remove_e.txt"), "");
}

TEST_F(TemporaryFilesTest, NameWithLineBreakIsLeftOut) {
    writeBytes("who\nerror.txt", "x");
    writeBytes("who\r.txt", "x");
    writeBytes("who1.txt", "x");
    EXPECT_TRUE(listTemporaryFiles());
    EXPECT_EQ(readBytes("remove_e.txt"), "who1.txt\r\n");
}

}  // namespace
