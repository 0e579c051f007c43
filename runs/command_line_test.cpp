/*
 * Checks that joinCommandLine separates with one blank and quotes only what would split, and that
 * Dividing splits a joined line back into the original arguments.
 */
#include "runs/command_line.h"

#include <gtest/gtest.h>

#include "board/dividing.h"

namespace {

// The words the batch driver's splitter gets back from a joined line.
std::vector<std::string> split(const std::string& line) {
    Dividing words(line);
    std::vector<std::string> result;
    // Takes fieldCount words, one nextField call per word on the same line.
    for (int n = 0; n < words.fieldCount; ++n) result.push_back(words.nextField(line));
    return result;
}

TEST(CommandLineTest, JoinsWithOneBlankAndQuotesWhatWouldSplit) {
    EXPECT_EQ(joinCommandLine({"dorv"}), "dorv");
    EXPECT_EQ(joinCommandLine({"dorv", "who.txt", "-f"}), "dorv who.txt -f");
    EXPECT_EQ(joinCommandLine({"/my dir/dorv", "my board.txt", "", "-f"}),
              "\"/my dir/dorv\" \"my board.txt\" \"\" -f");
}

TEST(CommandLineTest, TheSplitterGroupsTheArgumentsBack) {
    const std::vector<std::string> words =
        split(joinCommandLine({"/my dir/dorv", "my board.txt", "a\tb", "-d3"}));
    EXPECT_EQ(words[0], "/my dir/dorv");
    EXPECT_EQ(words[1], "my board.txt");
    EXPECT_EQ(words[2], "a\tb");
    EXPECT_EQ(words[3], "-d3");
    // The test expects a fifth, empty word after the four joined ones.
    EXPECT_EQ(words[4], "");
}

}  // namespace
