/*
 * Tests for removeListedFiles in a fresh run folder: each writes some files and a "remove_e.txt"
 * list, runs the removal, then checks which files survive.
 */
#include "runs/listed_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/files.h"
#include "runs/testsupport/run_fixtures.h"

namespace {

using platform::fileExists;
using runstest::writeLines;
using testsupport::writeBytes;

class ListedFilesTest : public runstest::RunsTest {};

TEST_F(ListedFilesTest, MissingListDeletesNothing) {
    writeBytes("who1.csv", "x");
    // Without a list, the call reports false and even a file of temporary shape stays.
    EXPECT_FALSE(removeListedFiles());
    EXPECT_TRUE(fileExists("who1.csv"));
}

TEST_F(ListedFilesTest, DeletesListedFilesButTheKeptNames) {
    for (const char* name : {"who.txt", "tabulate.txt", "Who1-2.txt", "who1-2.csv", "error.txt",
                             "who1.csv", "errata.txt"})
        writeBytes(name, "x");
    // The list mixes kept names, a case variant, an empty line, a name with no file ("gone.txt")
    // and names of no temporary shape; of these, only "who1-2.csv" and "error.txt" are deleted.
    writeLines("remove_e.txt", {"who.txt", "Who1-2.txt", "tabulate.txt", "who1-2.csv", "",
                                "gone.txt", "error.txt", "who1.csv", "errata.txt"});
    EXPECT_TRUE(removeListedFiles());
    EXPECT_TRUE(fileExists("who.txt"));
    EXPECT_TRUE(fileExists("tabulate.txt"));
    EXPECT_TRUE(fileExists("Who1-2.txt"));  // the shapes are case-sensitive
    EXPECT_FALSE(fileExists("who1-2.csv"));
    EXPECT_FALSE(fileExists("error.txt"));
    // Listed, but no name the programs write.
    EXPECT_TRUE(fileExists("who1.csv"));
    EXPECT_TRUE(fileExists("errata.txt"));
    // The list itself is only read, not removed.
    EXPECT_TRUE(fileExists("remove_e.txt"));
}

TEST_F(ListedFilesTest, KeepsTheNamesItIsGiven) {
    writeBytes("who1-2.txt", "x");
    writeBytes("who3-4.txt", "x");
    writeLines("remove_e.txt", {"who1-2.txt", "who3-4.txt"});
    // Given kept names replace the two defaults, and the other listed file is deleted.
    EXPECT_TRUE(removeListedFiles({"who1-2.txt"}));
    EXPECT_TRUE(fileExists("who1-2.txt"));
    EXPECT_FALSE(fileExists("who3-4.txt"));
}

TEST_F(ListedFilesTest, TakesOnlyBareNamesAndNeverAFolder) {
    ASSERT_EQ(::mkdir("sub", 0755), 0);
    ASSERT_EQ(::mkdir("whodir.txt", 0755), 0);
    writeBytes("sub/who1.txt", "x");
    writeBytes("who1.txt", "x");
    // Paths with either separator, a parent path and a folder with a temporary-looking name are
    // all listed, and none is touched.
    writeLines("remove_e.txt", {"sub/who1.txt", "sub\\who1.txt", "../who1.txt", "whodir.txt"});
    EXPECT_TRUE(removeListedFiles());
    EXPECT_TRUE(fileExists("sub/who1.txt"));
    EXPECT_TRUE(fileExists("who1.txt"));
    EXPECT_TRUE(platform::isFolder("whodir.txt"));
}

TEST_F(ListedFilesTest, AnOverlongLineEndsTheList) {
    for (const char* name : {"who1-1.txt", "who2-2.txt"}) writeBytes(name, "x");
    // The 300-byte line does not fit the 256-byte buffer, so the name before it is deleted and the
    // one after it is never read.
    writeLines("remove_e.txt", {"who1-1.txt", std::string(300, 'w'), "who2-2.txt"});
    EXPECT_TRUE(removeListedFiles());
    EXPECT_FALSE(fileExists("who1-1.txt"));
    EXPECT_TRUE(fileExists("who2-2.txt"));
}

}  // namespace
