/*
 * Tests splitBoard and boardPartCount on small files written into a per-test temporary directory.
 * The tests check that cuts fall only on accepted lines and that parts tile the range exactly.
 * They also check that no accepted line, a missing file, a begin at the end, or too few bytes for
 * partSize each give one part.
 */
#include "board/board_parts.h"

#include <gtest/gtest.h>

#include <string>

#include "testsupport/temp_dir.h"

namespace {

using testsupport::writeBytes;

class BoardPartsTest : public testsupport::TempDirTest {};

// The part-start test used throughout: a line beginning with 'D'.
bool startsWithD(const std::string& line) { return !line.empty() && line[0] == 'D'; }

// The parts cover the bytes from `begin` to the end without a gap, and every
// cut is at the start of a line the test accepts.
TEST_F(BoardPartsTest, CutsOnlyAtAcceptedLines) {
    std::string bytes = "draw\r\n";
    const std::uint64_t begin = bytes.size();
    // About one line in seven is accepted, and line ends are mixed. The unterminated "last" checks
    // that the final part runs to the end of the file.
    for (int k = 0; k < 300; ++k) bytes += k % 7 == 3 ? "D line\r\n" : "pick pick\n";
    bytes += "last";
    writeBytes("board.txt", bytes);
    for (int most : {1, 2, 3, 8, 100}) {
        const auto parts =
            splitBoard("board.txt", begin, {.partSize = 1, .maxParts = most}, startsWithD);
        ASSERT_FALSE(parts.empty());
        EXPECT_LE(static_cast<int>(parts.size()), most);
        if (most > 1) {
            // Accepted lines are spread through every share, so any split allowed more than one
            // part must find at least one cut.
            EXPECT_GT(parts.size(), 1u) << most;
        }
        EXPECT_EQ(parts.front().begin, begin);
        EXPECT_EQ(parts.back().end, UINT64_MAX);
        EXPECT_EQ(parts.back().nextLine, "");
        std::uint64_t sizes = 0;
        for (const BoardPart& part : parts) sizes += part.size;
        EXPECT_EQ(sizes, bytes.size() - begin);
        for (std::size_t k = 1; k < parts.size(); ++k) {
            EXPECT_EQ(parts[k - 1].end, parts[k].begin);
            EXPECT_LT(parts[k - 1].begin, parts[k].begin);
            // A cut must follow a '\n', so it is a line start, and the line there must be the
            // accepted one.
            EXPECT_EQ(bytes[parts[k].begin - 1], '\n');
            EXPECT_EQ(bytes.compare(parts[k].begin, 6, "D line"), 0);
            EXPECT_EQ(parts[k - 1].nextLine, "D line");
        }
    }
}

TEST_F(BoardPartsTest, OnePartWhereNothingCanBeCut) {
    std::string bytes = "draw\r\n";
    for (int k = 0; k < 100; ++k) bytes += "pick pick\r\n";
    writeBytes("board.txt", bytes);
    const BoardSplit fine{.partSize = 1, .maxParts = 8};
    EXPECT_EQ(splitBoard("board.txt", 6, fine, startsWithD).size(), 1u);  // no line to cut at
    EXPECT_EQ(splitBoard("missing.txt", 6, fine, startsWithD).size(), 1u);
    // With begin at the file size, there are no bytes left to cut.
    EXPECT_EQ(splitBoard("board.txt", bytes.size(), fine, startsWithD).size(), 1u);
    // About 1 KB divided by 1 MiB gives 0 parts, which is raised to 1.
    EXPECT_EQ(splitBoard("board.txt", 6, {.partSize = 1u << 20, .maxParts = 8}, startsWithD).size(),
              1u);  // too small to be worth it
    // 10 MiB / 1 MiB = 10, capped at 4; 3 MiB gives 3, under the cap. With defaults the count
    // depends on the core count, so only the floor is checked.
    EXPECT_EQ(boardPartCount(10u << 20, {.partSize = 1u << 20, .maxParts = 4}), 4);
    EXPECT_EQ(boardPartCount(3u << 20, {.partSize = 1u << 20, .maxParts = 4}), 3);
    EXPECT_GE(boardPartCount(100u << 20, {}), 1);
}

}  // namespace
