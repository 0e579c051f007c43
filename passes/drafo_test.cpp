/*
 * Tests the notation pass Drafo. The tests cover the default drafo.csv, how readPairs splits
 * fields on commas and backslashes and where it stops, and the full-width map and pair replacement
 * both on their own and through normalizeNotation. They also cover the error messages and use of
 * the serial file, and check that reading a board in parts on several threads gives the same bytes
 * as one reading. Pair replacement is compared against a plain find-and-replace over random
 * tables, so the fingerprint skipping in applyPairs must never change a result.
 */
#include "passes/drafo.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <random>

#include "board/time_name.h"
#include "platform/files.h"
#include "testsupport/all_picks_board.h"
#include "testsupport/fixtures.h"
#include "testsupport/sjis.h"
#include "testsupport/temp_dir.h"

namespace {

using testsupport::crlf;
using testsupport::readBytes;
using testsupport::sjis;
using testsupport::writeBytes;

using testsupport::DRAW;
// A date line, which convertPart writes out unchanged. Its full-width letters and digits survive
// here, while the same characters in a body line would be mapped.
const std::string DATE_LINE = sjis("12 ：名無しさん ：2017/05/08(月) 21:05:33.12 ID:ＡｂＣ１２");

// The bytes writeDefaultDrafo must produce: DEFAULT_PAIRS with every line ending in CR LF.
const char* const DEFAULT_TABLE =
    "&#160;, ,\r\n&nbsp;, ,\r\na,A,\r\nl,L,\r\np,P,\r\nq,Q,\r\n\\,, ,\r\n., ,\r\n"
    "      , ,\r\n     , ,\r\n    , ,\r\n   , ,\r\n  , ,\r\n"
    " 1 , 01 ,\r\n 2 , 02 ,\r\n 3 , 03 ,\r\n 4 , 04 ,\r\n 5 , 05 ,\r\n"
    " 6 , 06 ,\r\n 7 , 07 ,\r\n 8 , 08 ,\r\n 9 , 09 ,\r\nALLQP,ALL QP,\r\n|,/,\r\n";

class DrafoTest : public testsupport::TempDirTest {};

TEST_F(DrafoTest, DefaultTableWrittenOnlyWhenMissing) {
    // Constructing the pass writes the default table when drafo.csv is missing.
    Drafo first(PassOptions{});
    EXPECT_EQ(readBytes("drafo.csv"), DEFAULT_TABLE);
    ASSERT_TRUE(first.readPairs());
    ASSERT_EQ(first.fromTexts.size(), 24u);
    ASSERT_EQ(first.toTexts.size(), 24u);
    EXPECT_EQ(first.fromTexts[6], ",");  // the escaped comma loses its backslash
    EXPECT_EQ(first.toTexts[6], " ");
    EXPECT_EQ(first.fromTexts[8], "      ");
    EXPECT_EQ(first.toTexts[22], "ALL QP");

    // An empty file counts as existing, so it is not replaced. It reads without error and gives no
    // pairs.
    writeBytes("drafo.csv", "");
    Drafo empty(PassOptions{});
    EXPECT_EQ(readBytes("drafo.csv"), "");
    EXPECT_TRUE(empty.readPairs());
    EXPECT_TRUE(empty.fromTexts.empty());
}

TEST_F(DrafoTest, ReadsPairsWithEscapes) {
    struct Case {
        std::string line;
        std::vector<std::string> from, to;
    } cases[] = {
        {"\\\\,x,", {"\\"}, {"x"}},            // two backslashes: one backslash
        {"a\\,b\\,c,x,", {"a,b\\,c"}, {"x"}},  // only the first backslash goes
        {",x,", {"\\a"}, {"x"}},               // an empty field is "\a"
        {"x,,", {"x"}, {"\\a"}},
        {"", {}, {}},
        {"no comma", {}, {}},
        {"one,comma", {}, {}},       // a pair needs two commas
        {"a,b,c,d,", {"a"}, {"b"}},  // the rest after the pair is not read
        {"x,y,\\", {"x"}, {"y"}},
        {"\x95\x5c,,z,", {"\x95,"}, {"z"}},  // 表's second byte escapes the comma
    };
    for (const Case& c : cases) {
        // The pair after the case line shows that a line giving no pair ends neither the table nor
        // the reading.
        writeBytes("drafo.csv", c.line + "\r\nlast,pair,\r\n");
        Drafo drafo(PassOptions{});
        ASSERT_TRUE(drafo.readPairs());
        std::vector<std::string> from = c.from, to = c.to;
        from.push_back("last");
        to.push_back("pair");
        EXPECT_EQ(drafo.fromTexts, from) << c.line;
        EXPECT_EQ(drafo.toTexts, to) << c.line;
    }

    // A line of 384 bytes or more ends the table.
    writeBytes("drafo.csv",
               "a,1,\r\nb,2,\r\nc,3,\r\nd,4,\r\n" + std::string(400, 'e') + ",5,\r\nf,6,\r\n");
    // The 400-byte line stops the reading, so neither it nor "f,6," after it becomes a pair, while
    // readPairs still returns true.
    Drafo longLine(PassOptions{});
    ASSERT_TRUE(longLine.readPairs());
    EXPECT_EQ(longLine.fromTexts, (std::vector<std::string>{"a", "b", "c", "d"}));
}

// Each case is one body line run through normalizeNotation with the default table. For "1 2 3",
// convertLine adds a blank in front. " 1 " then becomes " 01 " and " 2 " becomes " 02 ", giving "
// 01 02 3". The last 3 has no blank after it and stays as it is, and dropping the added blank
// leaves "01 02 3". In "1 1 1", the first match consumes the blank the second would need, so only
// one 1 changes.
TEST_F(DrafoTest, NormalizesBodyLinesWithTheDefaultTable) {
    struct Case {
        std::string in, out;
    } cases[] = {
        {sjis("１　２　３"), "01 02 3"},
        {"1 2 3", "01 02 3"},
        {"1 1 1", "01 1 1"},
        {"1  2   3    4", "01 02 03 4"},
        {sjis("０１　０６　１１　／１６　２１　／２６　３１　３６　／／"), DRAW},
        {DRAW, DRAW},
        {"01,06,11", "01 06 11"},
        {"01.06.11", "01 06 11"},
        {"01&nbsp;06&#160;11", "01 06 11"},
        {"all qp", "ALL QP"},
        {"allqp", "ALL QP"},
        {"ALLQP", "ALL QP"},
        {sjis("ａｌｌ　ｑｐ"), "ALL QP"},
        {"happy", "hAPPy"},
        {sjis("01｜06"), "01/06"},
        {"01|06", "01/06"},
        {"  01 02", "01 02"},
        {sjis("　01 02"), "01 02"},
        {"x       y", "x y"},
        {"", ""},
        {"\xb1\xa4\xb2\xa5\xdf", "\xb1 \xb2 \xdf"},  // half-width kana stay, ､ and ･ blank
        {sjis("パ"), sjis("ケ")},                    // second byte 'p' meets the pair
        {sjis("。．"), sjis("。．")},
        {"\xa0\x31x", "\xa0\x31x"},  // 0xA0 leads a two-byte character
        {"ab\x82", "Ab"},            // a lead byte at the end is dropped
        {std::string("a\0b", 3), std::string("A\0b", 3)},
    };
    // The cases become consecutive body lines after the draw line. With keepDrawLine, the output
    // starts with the draw line and an empty line, as want shows.
    std::string input = DRAW + "\n";
    std::string expected;
    for (const Case& c : cases) {
        input += c.in + "\n";
        expected += c.out + "\n";
    }
    // A body line after the date line is still rewritten: "１ ２" with a half-width blank becomes
    // "01 2".
    input += DATE_LINE + "\n" + sjis("１ ２") + "\n";
    expected += DATE_LINE + "\n01 2\n";
    writeBytes("in.txt", crlf(input));
    Drafo drafo({.keepDrawLine = true});
    ASSERT_TRUE(drafo.normalizeNotation("in.txt")) << drafo.errorText;
    // errorText stays empty when the table was read.
    EXPECT_EQ(drafo.errorText, "");
    const std::string output = readBytes(drafo.outputFile);
    const std::string want = crlf(DRAW + "\n\n" + expected);
    // Line by line, so that a failure names its case.
    std::size_t at = 0, wantAt = 0;
    while (wantAt < want.size() && at < output.size()) {
        const std::size_t end = output.find('\n', at), wantEnd = want.find('\n', wantAt);
        EXPECT_EQ(output.substr(at, end - at), want.substr(wantAt, wantEnd - wantAt));
        at = end + 1;
        wantAt = wantEnd + 1;
    }
    EXPECT_EQ(output.size(), want.size());
}

TEST_F(DrafoTest, MapAndPairsAlone) {
    Drafo drafo(PassOptions{});
    // Only characters in the map change: Ａ, １ and the full-width comma, but not Ｂ. The lone lead
    // byte at the end is dropped.
    EXPECT_EQ(drafo.mapFullWidth(sjis("ＡＢ１，") + "\x81"), sjis("AＢ1 "));
    EXPECT_EQ(drafo.replacePairs("a b"), "a b");  // no pairs read yet
    ASSERT_TRUE(drafo.readPairs());
    // The pair for two blanks turns " 7  8 " into " 7 8 " first. Then " 7 " gives " 07 8 " and " 8
    // " gives " 07 08 ".
    EXPECT_EQ(drafo.replacePairs(" 7  8 "), " 07 08 ");
}

// Every pair in turn, each replacing all its occurrences left to right.
std::string replaceAll(std::string text, const std::vector<std::string>& from,
                       const std::vector<std::string>& to) {
    // A plain reference for applyPairs. It uses std::string::find for each pair, resuming after
    // each replaced occurrence, so what a pair wrote is never searched again by that pair.
    for (std::size_t i = 0; i < from.size(); ++i) {
        std::string result;
        std::size_t rest = 0, at;
        while ((at = text.find(from[i], rest)) != std::string::npos) {
            result += text.substr(rest, at - rest) + to[i];
            rest = at + from[i].size();
        }
        text = result + text.substr(rest);
    }
    return text;
}

TEST_F(DrafoTest, PairsMatchEveryOccurrenceInTableOrder) {
    // Tables and lines over a few bytes, so that replacements make and
    // break each other's matches.
    std::mt19937 generator(5);
    // A blank, a comma, a backslash and a digit, so that escapes, blanks and digits meet in the
    // random tables and lines.
    const std::string alphabet = "ab 1,\\x";
    auto randomText = [&](std::size_t most) {
        // Between 1 and most bytes, never empty.
        std::string text(1 + generator() % most, ' ');
        for (char& c : text) c = alphabet[generator() % alphabet.size()];
        return text;
    };
    for (int round = 0; round < 200; ++round) {
        std::string table;
        for (int pair = 0; pair < 6; ++pair) {
            std::string from = randomText(3), to = randomText(3);
            // Commas and backslashes get a backslash in front so no field ends early. The
            // comparison uses whatever texts readPairs kept, so its escape rule does not affect
            // the check.
            for (std::string* field : {&from, &to}) {
                std::string escaped;
                for (char c : *field)
                    escaped += c == ',' || c == '\\' ? std::string("\\") + c : std::string(1, c);
                *field = escaped;
            }
            table += from + "," + to + ",\r\n";
        }
        writeBytes("drafo.csv", table);
        Drafo drafo(PassOptions{});
        ASSERT_TRUE(drafo.readPairs());
        for (int line = 0; line < 20; ++line) {
            const std::string text = randomText(30);
            // The reference runs on the fields readPairs kept, so only the matching and rewriting
            // in applyPairs are under test.
            EXPECT_EQ(drafo.replacePairs(text), replaceAll(text, drafo.fromTexts, drafo.toTexts))
                << table << "|" << text;
        }
        // Stops after the first failing round to keep the output short.
        if (HasFailure()) return;
    }
}

TEST_F(DrafoTest, UnreadableTableStillMapsFullWidth) {
    // A folder named drafo.csv exists but cannot be read as the table. The constructor leaves it
    // in place, and the pass runs with the full-width map only, keeping e18 in errorText.
    ASSERT_EQ(::mkdir("drafo.csv", 0755), 0);
    writeBytes("in.txt", crlf(DRAW + "\n" + sjis("１　２") + " a\n"));
    Drafo drafo(PassOptions{});
    ASSERT_TRUE(drafo.normalizeNotation("in.txt"));
    EXPECT_EQ(drafo.errorText, "e18: ifstream in( drafo.csv )");
    // No pairs were read, so the a stays lowercase and the blanks are not collapsed by any pair.
    EXPECT_EQ(readBytes(drafo.outputFile), "1 2 a\r\n");
    EXPECT_TRUE(platform::isFolder("drafo.csv"));  // not replaced
}

TEST_F(DrafoTest, Failures) {
    writeBytes(SERIAL_FILE, "3\r\n");
    // A missing input fails at opening with e15.
    Drafo missing({.keepDrawLine = true, .serialNames = true});
    EXPECT_FALSE(missing.normalizeNotation("none.txt"));
    EXPECT_EQ(missing.errorText, "e15: ifstream in( none.txt )");

    writeBytes("empty.txt", "");
    Drafo empty({.keepDrawLine = true, .serialNames = true});
    EXPECT_FALSE(empty.normalizeNotation("empty.txt"));
    EXPECT_EQ(empty.errorText, "e16(Line-1): in.getline(c, BUFFER_SIZE) ");
    EXPECT_EQ(readBytes(SERIAL_FILE), "3\r\n");

    ASSERT_EQ(::mkdir("who.txt", 0755), 0);
    writeBytes("in.txt", crlf(DRAW + "\n"));
    // With overwrite, the output is who.txt; a folder of that name makes writing fail with e17.
    Drafo unwritable({.keepDrawLine = true, .overwrite = true});
    EXPECT_FALSE(unwritable.normalizeNotation("in.txt"));
    EXPECT_EQ(unwritable.errorText, "e17: ofstream saveFile( who.txt )");

    // Only line 1: one empty line without the draw line.
    Drafo onlyDraw(PassOptions{});
    ASSERT_TRUE(onlyDraw.normalizeNotation("in.txt"));
    EXPECT_EQ(readBytes(onlyDraw.outputFile), "\r\n");
}

}  // namespace

// Read in parts on several threads, a board gives the bytes one reading
// gives, whatever the parts and however many are made ahead: lines before
// the first date line, empty lines, a long line, full-width text and a last
// line without its line end stay as they were, with or without line 1.
TEST_F(DrafoTest, PartsGiveTheTextOfOneReading) {
    const std::string pieces[] = {sjis("０３　０８　１２　／１７"),
                                  "1 2 3",
                                  "allqp",
                                  "",
                                  DATE_LINE,
                                  DRAW + "|",
                                  "x       y",
                                  sjis("　"),
                                  std::string(70000, '1'),
                                  "ab\x82",
                                  "&nbsp;"};
    std::mt19937 random(7u);
    // Runs the pass with the given split and spread and returns the output's bytes. Each call
    // rewrites board.txt and creates a new Drafo.
    const auto convert = [](const std::string& text, const BoardSplit& split,
                            const platform::InOrder& spread, bool keepDrawLine) {
        writeBytes("board.txt", text);
        Drafo drafo({.keepDrawLine = keepDrawLine});
        drafo.split = split;
        drafo.spread = spread;
        EXPECT_TRUE(drafo.normalizeNotation("board.txt")) << drafo.errorText;
        return readBytes(drafo.outputFile);
    };
    // Fixed boards first: the draw line alone, the draw with empty lines of mixed line ends, and
    // the board of every pick.
    std::vector<std::string> boards = {DRAW + "\r\n", DRAW + "\r\n\r\n\r\n\n",
                                       testsupport::allPicksBoard()};
    for (int round = 0; round < 30; ++round) {
        std::string text = DRAW + "\r\n";
        const int lines = 10 + static_cast<int>(random() % 200);
        // About one line in four is a date line, and line ends vary between LF and CR LF, so part
        // borders fall next to both kinds.
        for (int k = 0; k < lines; ++k) {
            const std::string& piece =
                random() % 4 == 0 ? DATE_LINE : pieces[random() % std::size(pieces)];
            text += piece + (random() % 3 == 0 ? "\n" : "\r\n");
        }
        if (round % 2 == 1) text += "1 2";  // no line end at the end
        boards.push_back(text);
    }
    for (std::size_t b = 0; b < boards.size(); ++b) {
        const bool keepDrawLine = b % 2 == 0;
        // One part gives the reference bytes. keepDrawLine alternates by board, so both layouts
        // are compared.
        const std::string whole = convert(boards[b], {.maxParts = 1}, {}, keepDrawLine);
        // Boards over a megabyte are tried only with up to 64 parts, which keeps the run short.
        const bool large = boards[b].size() > 1000000;
        for (int most : {2, 5, 64}) {
            if (large && most != 64) continue;
            for (std::size_t window : {1, 3}) {
                // Not EXPECT_EQ: the difference of two texts of megabytes is not printed.
                const std::string parts = convert(boards[b], {.partSize = 1, .maxParts = most},
                                                  {.workers = 4, .window = window}, keepDrawLine);
                // Compares the texts as a whole and prints only where the difference arose: the
                // board, the number of parts and the window.
                EXPECT_TRUE(parts == whole)
                    << "board " << b << ", " << most << " parts, window " << window;
            }
        }
    }
}
