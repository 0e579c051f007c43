#include "board/error_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "board/shell_open.h"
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

TEST_F(ErrorFileTest, ShellOpenOfMissingDocumentFails) {
    EXPECT_FALSE(shellOpen("dorv.pdf", ""));
    EXPECT_FALSE(shellOpen("", ""));
    // Names are passed whole, however long.
    EXPECT_FALSE(shellOpen(std::string(300, 'd') + ".chm", std::string(100, 'p')));
}

}  // namespace
