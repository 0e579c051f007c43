/*
 * Runs writeErrorFile in a temporary directory: each call replaces error.txt rather than adding to
 * it, the line end reaches disk as CR LF, and a folder named error.txt stays in place while the
 * call returns quietly.
 */
#include "board/error_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "testsupport/temp_dir.h"

namespace {

using testsupport::readBytes;

class ErrorFileTest : public testsupport::TempDirTest {};

TEST_F(ErrorFileTest, EachMessageReplacesTheLast) {
    writeErrorFile("e4: ifstream in( who.txt )");
    writeErrorFile("e29: TOO FEW GAPS \x82\xa0");  // あ
    EXPECT_EQ(readBytes("error.txt"), "e29: TOO FEW GAPS \x82\xa0\r\n");
    writeErrorFile("");
    EXPECT_EQ(readBytes("error.txt"), "\r\n");
}

TEST_F(ErrorFileTest, FolderInTheWayLosesTheMessageQuietly) {
    std::filesystem::create_directory("error.txt");
    writeErrorFile("lost");
    EXPECT_TRUE(std::filesystem::is_directory("error.txt"));
}

}  // namespace
