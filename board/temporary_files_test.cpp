/*
 * Exercises the listing and the deleting: pattern order, an empty result, logging when the list
 * cannot be opened or written, the limits of the pattern table, names with line breaks, and each
 * deletion filter. Files are made with bare names in the current directory, and lists are compared
 * byte for byte with CRLF line ends.
 */
#include "board/temporary_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <vector>

#include "platform/files.h"
#include "testsupport/temp_dir.h"

namespace {

using platform::fileExists;
using testsupport::crlf;
using testsupport::readBytes;
using testsupport::writeBytes;

class TemporaryFilesTest : public testsupport::TempDirTest {};

// Joins the lines with "\n" and turns them into CRLF, so the last line is terminated too, as in a
// list the program writes.
void writeLines(const std::string& name, const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    writeBytes(name, crlf(text));
}

TEST_F(TemporaryFilesTest, ListsOutputsInPatternOrder) {
    // A mix of names that match dorv's patterns and names that do not. "Who1-2.txt" stays off the
    // list, so the matching is case-sensitive.
    for (const char* name : {"who.txt", "error.txt", "who12-34.txt", "who8765-5-7.txt",
                             "who12-34.csv", "manage.txt", "serial.txt", "drafo.csv", "exclude.txt",
                             "optional.txt", "Who1-2.txt", "who\x82\xa0.txt"})
        writeBytes(name, "x");
    std::filesystem::create_directory("who-dir.txt");  // folders are listed too
    // The old content must be replaced, not appended to.
    writeBytes("remove_e.txt", "stale.txt\r\n");

    EXPECT_TRUE(listTemporaryFiles());
    // Groups follow the order of the patterns, and within "who*.txt" the names come in ascending
    // byte order ('-' before '.' before digits before 0x82).
    EXPECT_EQ(readBytes("remove_e.txt"),
              crlf("error.txt\nwho12-34.csv\nwho-dir.txt\nwho.txt\nwho12-34.txt\n"
                   "who8765-5-7.txt\nwho\x82\xa0.txt\n"));
}

TEST_F(TemporaryFilesTest, NothingMatchingGivesAnEmptyList) {
    writeBytes("manage.txt", "x");
    EXPECT_TRUE(listTemporaryFiles());
    // The list is still created, only empty, so a later removal deletes nothing.
    EXPECT_TRUE(std::filesystem::exists("remove_e.txt"));
    EXPECT_EQ(readBytes("remove_e.txt"), "");
}

TEST_F(TemporaryFilesTest, ListThatCannotBeMadeIsLogged) {
    // A folder under the list's name makes the open fail.
    std::filesystem::create_directory("remove_e.txt");
    writeBytes("who.txt", "x");
    EXPECT_FALSE(listTemporaryFiles());
    // The logged message ends in CRLF.
    EXPECT_EQ(readBytes("error.txt"), "ofstream remove_e(REMOVE_ERROR_TEXT)\r\n");
}

TEST_F(TemporaryFilesTest, ListThatCannotBeWrittenIsLogged) {
    // /dev/full accepts the open and fails the writes, so this failure can only show when the list
    // is closed.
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
    // The empty pattern stops the table, so "b*" is never searched.
    EXPECT_TRUE(listTemporaryFiles({"a*", "", "b*"}));
    EXPECT_EQ(readBytes("remove_e.txt"), "a.txt\r\n");

    // Nine patterns are given, but the ninth, "i*", is dropped.
    EXPECT_TRUE(listTemporaryFiles({"a*", "b*", "c*", "d*", "e*", "f*", "g*", "h*", "i*"}));
    EXPECT_EQ(readBytes("remove_e.txt"),
              crlf("a.txt\nb.txt\nc.txt\nd.txt\ne.txt\nf.txt\ng.txt\nh.txt\n"));

    // An empty table still succeeds and writes an empty list.
    EXPECT_TRUE(listTemporaryFiles({}));
    EXPECT_EQ(readBytes("remove_e.txt"), "");
}

TEST_F(TemporaryFilesTest, NameWithLineBreakIsLeftOut) {
    // Names holding "\n" or "\r" are left out, and only "who1.txt" is listed.
    writeBytes("who\nerror.txt", "x");
    writeBytes("who\r.txt", "x");
    writeBytes("who1.txt", "x");
    EXPECT_TRUE(listTemporaryFiles());
    EXPECT_EQ(readBytes("remove_e.txt"), "who1.txt\r\n");
}

TEST_F(TemporaryFilesTest, MissingListDeletesNothing) {
    writeBytes("who1.csv", "x");
    // Without a list the result is false and nothing is deleted.
    EXPECT_FALSE(removeListedFiles({WHO_FILE, TABULATE_FILE}));
    EXPECT_TRUE(fileExists("who1.csv"));
}

TEST_F(TemporaryFilesTest, DeletesListedFilesButTheKeptNames) {
    for (const char* name : {"who.txt", "tabulate.txt", "Who1-2.txt", "who1-2.csv", "error.txt",
                             "who1.csv", "errata.txt"})
        writeBytes(name, "x");
    // The empty line and "gone.txt", which does not exist, are both passed over without stopping
    // the reading.
    writeLines("remove_e.txt", {"who.txt", "Who1-2.txt", "tabulate.txt", "who1-2.csv", "",
                                "gone.txt", "error.txt", "who1.csv", "errata.txt"});
    EXPECT_TRUE(removeListedFiles({WHO_FILE, TABULATE_FILE}));
    EXPECT_TRUE(fileExists("who.txt"));
    EXPECT_TRUE(fileExists("tabulate.txt"));
    EXPECT_TRUE(fileExists("Who1-2.txt"));  // the shapes are case-sensitive
    EXPECT_FALSE(fileExists("who1-2.csv"));
    EXPECT_FALSE(fileExists("error.txt"));
    // Listed, but no name the programs write.
    EXPECT_TRUE(fileExists("who1.csv"));
    EXPECT_TRUE(fileExists("errata.txt"));
    // The list file itself is not among the files deleted.
    EXPECT_TRUE(fileExists("remove_e.txt"));
}

TEST_F(TemporaryFilesTest, KeepsTheNamesItIsGiven) {
    writeBytes("who1-2.txt", "x");
    writeBytes("who3-4.txt", "x");
    writeLines("remove_e.txt", {"who1-2.txt", "who3-4.txt"});
    // The given names take the place of the usual pair, so only "who1-2.txt" is kept.
    EXPECT_TRUE(removeListedFiles({"who1-2.txt"}));
    EXPECT_TRUE(fileExists("who1-2.txt"));
    EXPECT_FALSE(fileExists("who3-4.txt"));
}

TEST_F(TemporaryFilesTest, TakesOnlyBareNamesAndNeverAFolder) {
    ASSERT_EQ(mkdir("sub", 0755), 0);
    ASSERT_EQ(mkdir("whodir.txt", 0755), 0);
    writeBytes("sub/who1.txt", "x");
    writeBytes("who1.txt", "x");
    // Lines with "/" or "\" name files outside the current directory and are skipped. "whodir.txt"
    // is a bare name, yet the folder must survive.
    writeLines("remove_e.txt", {"sub/who1.txt", "sub\\who1.txt", "../who1.txt", "whodir.txt"});
    EXPECT_TRUE(removeListedFiles({WHO_FILE, TABULATE_FILE}));
    EXPECT_TRUE(fileExists("sub/who1.txt"));
    EXPECT_TRUE(fileExists("who1.txt"));
    EXPECT_TRUE(platform::isFolder("whodir.txt"));
}

TEST_F(TemporaryFilesTest, AnOverlongLineEndsTheList) {
    for (const char* name : {"who1-1.txt", "who2-2.txt"}) writeBytes(name, "x");
    // The 300-byte line does not fit the 256-byte buffer, so reading stops there and "who2-2.txt",
    // listed after it, is kept.
    writeLines("remove_e.txt", {"who1-1.txt", std::string(300, 'w'), "who2-2.txt"});
    EXPECT_TRUE(removeListedFiles({WHO_FILE, TABULATE_FILE}));
    EXPECT_FALSE(fileExists("who1-1.txt"));
    EXPECT_TRUE(fileExists("who2-2.txt"));
}

}  // namespace
