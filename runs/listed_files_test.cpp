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
    EXPECT_FALSE(removeListedFiles());
    EXPECT_TRUE(fileExists("who1.csv"));
}

TEST_F(ListedFilesTest, DeletesListedFilesButTheKeptNames) {
    for (const char* name : {"who.txt", "tabulate.txt", "Who.txt", "who1.csv", "error.txt"})
        writeBytes(name, "x");
    writeLines("remove_e.txt",
               {"who.txt", "Who.txt", "tabulate.txt", "who1.csv", "", "gone.txt", "error.txt"});
    EXPECT_TRUE(removeListedFiles());
    EXPECT_TRUE(fileExists("who.txt"));
    EXPECT_TRUE(fileExists("tabulate.txt"));
    EXPECT_FALSE(fileExists("Who.txt"));  // only the exact names are kept
    EXPECT_FALSE(fileExists("who1.csv"));
    EXPECT_FALSE(fileExists("error.txt"));
    EXPECT_TRUE(fileExists("remove_e.txt"));
}

TEST_F(ListedFilesTest, KeepsTheNamesItIsGiven) {
    writeBytes("who.txt", "x");
    writeBytes("whoboard.txt", "x");
    writeLines("remove_e.txt", {"whoboard.txt", "who.txt"});
    EXPECT_TRUE(removeListedFiles({"whoboard.txt"}));
    EXPECT_TRUE(fileExists("whoboard.txt"));
    EXPECT_FALSE(fileExists("who.txt"));
}

TEST_F(ListedFilesTest, TakesOnlyBareNamesAndNeverAFolder) {
    ASSERT_EQ(::mkdir("sub", 0755), 0);
    ASSERT_EQ(::mkdir("whodir.txt", 0755), 0);
    writeBytes("sub/who1.txt", "x");
    writeBytes("who1.txt", "x");
    writeLines("remove_e.txt", {"sub/who1.txt", "sub\\who1.txt", "../who1.txt", "whodir.txt"});
    EXPECT_TRUE(removeListedFiles());
    EXPECT_TRUE(fileExists("sub/who1.txt"));
    EXPECT_TRUE(fileExists("who1.txt"));
    EXPECT_TRUE(platform::isFolder("whodir.txt"));
}

TEST_F(ListedFilesTest, AnOverlongLineEndsTheList) {
    for (const char* name : {"who1.txt", "who2.txt"}) writeBytes(name, "x");
    writeLines("remove_e.txt", {"who1.txt", std::string(300, 'w'), "who2.txt"});
    EXPECT_TRUE(removeListedFiles());
    EXPECT_FALSE(fileExists("who1.txt"));
    EXPECT_TRUE(fileExists("who2.txt"));
}

}  // namespace
