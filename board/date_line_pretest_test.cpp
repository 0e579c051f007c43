/*
 * Checks that the quick pre-test never rejects a line that DateFollowed's dateLine answers 1 or
 * more for, with parseOnly both off and on. One test runs over every line of the example board
 * file, one over 200000 generated lines, and one pins single answers. The shared helper counts the
 * date lines it meets, so each test can also check that its input reached date lines at all; a
 * pass over no date lines would prove nothing.
 */
#include "board/date_line_pretest.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "board/date_followed.h"
#include "testsupport/sjis.h"

namespace {

using testsupport::sjis;

// The pre-test may let anything through, but never hold back a line the
// recogniser takes as a date line, with or without parseOnly.
void expectNeverHoldsBackADateLine(const std::string& line, int& dateLines) {
    for (const bool parseOnly : {false, true}) {
        if (DateFollowed(line, parseOnly).dateLine() < 1) continue;
        // Counted once per parseOnly setting, so a line taken both ways adds 2.
        ++dateLines;
        EXPECT_TRUE(mayBeDateLineQuick(line)) << line;
    }
}

// Reads the whole file as bytes and splits it at each "\n", dropping one trailing "\r", so CR LF
// and LF files give the same lines; a file that cannot be opened gives no lines, which the size
// check in the caller then fails on.
std::vector<std::string> linesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos) end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
        // After a final "\n" start equals the size, so no empty last line is added; empty lines in
        // the middle are kept.
        start = end + 1;
    }
    return lines;
}

TEST(DateLinePretestTest, AgreesWithTheRecogniserOnEveryExampleLine) {
    const std::vector<std::string> lines = linesOf(DORV_EXAMPLES_DIR "/who.txt");
    ASSERT_GT(lines.size(), 20u);
    int dateLines = 0;
    int heldBack = 0;
    for (const std::string& line : lines) {
        expectNeverHoldsBackADateLine(line, dateLines);
        // Counts every rejected line, whatever the recogniser says, to show the pre-test does hold
        // some back.
        if (!mayBeDateLineQuick(line)) ++heldBack;
    }
    EXPECT_GT(dateLines, 3);
    EXPECT_GT(heldBack, 3);  // the pick lines
}

TEST(DateLinePretestTest, AgreesWithTheRecogniserOnRandomLines) {
    // Random bytes, drawn mostly from what date lines are made of so that
    // many lines come close to one, and date lines with random bytes changed.
    const std::string parts[] = {"/",    "/0", "/1",   "5/",   "0",    "1",    "2",    "9",
                                 " ",    ":",  ")",    "(",    "^",    "ID",   " ID:", sjis("："),
                                 "\x81", "x",  "/05/", " 21:", ")08:", "\xff", "\x80"};
    const std::string samples[] = {
        sjis("12 ：Taro ：2017/05/08(月) 21:05:33.12 ID:AbCd1234"),
        sjis("1234：Taro：17/05/08(日) 00:00 ID:x"),
        sjis("7 Taro 17/11/30(木)08:15:00"),
        "12   ^ 2017/05/08(Mon) 21:05:33.12 ID:AbCd1234 Taro",
        "01 06 11 /16 21 /26 31 36 //",
    };
    // A fixed seed, so every run draws the same lines and a failure repeats.
    std::mt19937 random(20240501u);
    int dateLines = 0;
    for (int n = 0; n < 200000; ++n) {
        std::string line;
        if (n % 2 == 0) {
            // From 0 to 23 parts, so the empty line is drawn too; a quarter of the non-empty lines
            // then get one byte overwritten at random.
            const int count = static_cast<int>(random() % 24);
            for (int k = 0; k < count; ++k) line += parts[random() % std::size(parts)];
            if (!line.empty() && random() % 4 == 0)
                line[random() % line.size()] = static_cast<char>(random());
        } else {
            line = samples[random() % std::size(samples)];
            const int changes = 1 + static_cast<int>(random() % 3);
            for (int k = 0; k < changes; ++k) {
                const std::size_t at = random() % line.size();
                switch (random() % 3) {
                    case 0:
                        line[at] = static_cast<char>(random());
                        break;
                    case 1:
                        // Removes 1 to 3 bytes; near the end erase stops at the line's end.
                        line.erase(at, 1 + random() % 3);
                        break;
                    default:
                        line.insert(at, parts[random() % std::size(parts)]);
                        break;
                }
                // Keeps the next random() % line.size() from dividing by zero after an erase
                // emptied the line.
                if (line.empty()) line = "0";
            }
        }
        expectNeverHoldsBackADateLine(line, dateLines);
    }
    EXPECT_GT(dateLines, 1000);  // the draw came close enough to matter
}

TEST(DateLinePretestTest, HoldsBackPicksAndShortLines) {
    EXPECT_FALSE(mayBeDateLineQuick("01 06 11 /16 21 /26 31 36 //"));
    EXPECT_FALSE(mayBeDateLineQuick("1/05/08"));
    // The line does not start with a digit and its sixth byte is "2", not "^".
    EXPECT_FALSE(mayBeDateLineQuick("Re: 12 :Taro :2017/05/08 21:05:33 ID:x"));
    // "/13/" is no month pattern and the line holds no other.
    EXPECT_FALSE(mayBeDateLineQuick("12 :Taro :2017/13/08 21:05:33 ID:x"));
    // The sixth byte is "^", so the marker form passes without a digit or month.
    EXPECT_TRUE(mayBeDateLineQuick("Good ^_^ luck"));
    EXPECT_TRUE(mayBeDateLineQuick("12 :Taro :2017/12/08 21:05:33 ID:x"));
}

}  // namespace
