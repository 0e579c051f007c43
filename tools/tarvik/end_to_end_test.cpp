// Runs the built tarvik in a temporary directory. Byte-for-byte outputs come
// from the same program on a fixed clock (time names and poster IDs repeat);
// the shipped program is checked by shape.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/folder_lock.h"
#include "randomboard/prng.h"
#include "testsupport/program_run.h"
#include "testsupport/sjis.h"
#include "testsupport/temp_dir.h"
#include "tools/tarvik/xorshift.h"

namespace {

using testsupport::crlf;
using testsupport::readBytes;
using testsupport::sjis;
using testsupport::writeBytes;

// 2017-05-08, some time in the afternoon.
constexpr std::time_t FIXED_TIME = 1494250000 + 1234;

using Result = testsupport::ProgramRun;

// With fixedClock, the fixed-clock build runs with TARVIK_FIXED_TIME set to FIXED_TIME, so names
// and IDs can be predicted; the variable is unset afterwards so it never reaches a later run of
// the shipped program.
Result run(const std::string& words, bool fixedClock = true) {
    if (!fixedClock) return testsupport::runProgram(TARVIK_PATH, testsupport::splitWords(words));
    ::setenv("TARVIK_FIXED_TIME", std::to_string(FIXED_TIME).c_str(), 1);
    Result result =
        testsupport::runProgram(TARVIK_FIXED_CLOCK_PATH, testsupport::splitWords(words));
    ::unsetenv("TARVIK_FIXED_TIME");
    return result;
}

// The output name at FIXED_TIME, with a serial number when it is not 0.
std::string outputName(int serial = 0) {
    // Minute and second come from local time at FIXED_TIME, so the name follows the machine's time
    // zone; serial 7 at minute 5, second 6 would give who7-5-6.txt.
    const std::tm now = platform::localTime(FIXED_TIME);
    return "who" + (serial != 0 ? std::to_string(serial) + "-" : std::string()) +
           std::to_string(now.tm_min) + "-" + std::to_string(now.tm_sec) + ".txt";
}

const std::string TEMPLATE = sjis("12 ：名無しさん：2017/05/08(月) 12:34:56.78 ID:abcdefgh");
const std::string TEMPLATE_ID = " ID:abcdefgh";

// The k-th generated date line (k from 1) continuing TEMPLATE.
std::string generated(int k, const std::string& id = TEMPLATE_ID) {
    // Date line k is 25 times k seconds after the template's 12:34:56 and carries post number 12 +
    // k; k = 3 gives 45371 seconds, written 12:36:11, post 15. Unlike TEMPLATE, the weekday reads
    // (Mon) and there are no hundredths.
    const int seconds = 12 * 3600 + 34 * 60 + 56 + 25 * k;
    char time[16];
    std::snprintf(time, sizeof time, "%02d:%02d:%02d", seconds / 3600 % 24, seconds / 60 % 60,
                  seconds % 60);
    return std::to_string(12 + k) + sjis(" ：名無しさん： ：2017/05/08(Mon) ") + time + id;
}

std::vector<std::string> numberedLines(int count, const std::string& stem = "line ") {
    std::vector<std::string> lines;
    for (int i = 1; i <= count; ++i) lines.push_back(stem + std::to_string(i));
    return lines;
}

// Every line, the last too, gets a line end before crlf; the default-run test expects who.txt back
// as onDisk of the same lines, with CR LF after each.
void writeLines(const std::string& name, const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    writeBytes(name, crlf(text));
}

// The copy of `lines` with a date line before them and after every n of them
// (n at most 7 date lines: all carry the template's ID).
std::string blocks(const std::vector<std::string>& lines, int n) {
    int k = 1;
    std::string out = generated(k) + "\r\n";
    int copied = 0;
    for (const std::string& line : lines) {
        out += line + "\r\n";
        if (++copied >= n) {
            out += "\r\n" + generated(++k) + "\r\n";
            copied = 0;
        }
    }
    return out;
}

// The on-disk form of lines, each with CR LF.
std::string onDisk(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += line + "\r\n";
    return out;
}

// Each test starts from a template whose first line is TEMPLATE and a code file of ten codes; the
// template's second line shows that only the first line is read.
class TarvikEndToEnd : public testsupport::TempDirTest {
  protected:
    void SetUp() override {
        writeLines("tarvik.txt", {TEMPLATE, "later lines are never read"});
        writeBytes("mepsa.txt", "00 01 02 03 04 05 06 07 08 09\r\n");
    }
};

TEST_F(TarvikEndToEnd, DefaultRunRemovesOldOutputsAndCopiesWhoTxtInBlocksOf30) {
    for (int count : {60, 61, 0}) {
        const std::vector<const char*> stale = {"error.txt",  "cmb1-2.txt", "tab3-4-5.txt",
                                                "unq1-2.txt", "who5-6.txt", "who7-8.txt.new~"};
        // Each kept name is close to a removed one, such as cmb1.txt beside cmb1-2.txt or who.csv
        // beside who5-6.txt, and must survive.
        const std::vector<const char*> kept = {"tabulate.txt", "who.csv",  "other.txt",
                                               "err2.txt",     "cmb1.txt", "table.txt"};
        for (const char* name : stale) writeBytes(name, "old");
        for (const char* name : kept) writeBytes(name, "keep");
        writeLines("who.txt", numberedLines(count));

        const Result result = run("");
        EXPECT_EQ(result.status, 0) << count;
        EXPECT_EQ(result.err, "");
        EXPECT_EQ(result.out, outputName() + "\n");
        EXPECT_EQ(readBytes(outputName()), blocks(numberedLines(count), 30)) << count;
        for (const char* name : stale) EXPECT_FALSE(platform::fileExists(name)) << name;
        for (const char* name : kept) EXPECT_EQ(readBytes(name), "keep") << name;
        EXPECT_EQ(readBytes("who.txt"), onDisk(numberedLines(count)));
        // serial.txt is written with 0 even without -l.
        EXPECT_EQ(readBytes("serial.txt"), "0\r\n");
    }
}

// my-weekly.txt holds "-w", so when it is read after -w10 it puts the block length back to 30;
// when it is read before, -w10 stands.
TEST_F(TarvikEndToEnd, BlockLengthFromTheWWord) {
    writeLines("who.txt", numberedLines(25));
    writeLines("my-weekly.txt", numberedLines(35, "week "));
    struct Case {
        std::string words;
        std::string expected;
    } cases[] = {
        {"-w10", blocks(numberedLines(25), 10)},
        {"-w10 my-weekly.txt", blocks(numberedLines(35, "week "), 30)},
        {"my-weekly.txt -w10", blocks(numberedLines(35, "week "), 10)},
    };
    for (const Case& c : cases) {
        const Result result = run(c.words);
        EXPECT_EQ(result.status, 0) << c.words;
        EXPECT_EQ(readBytes(outputName()), c.expected) << c.words;
    }

    // "-w" alone, -w0 and -w1: a date line after every line.
    writeBytes("who.txt", "a\nb\r\nc");  // any line end, and none after the last line
    const std::string everyLine =
        onDisk({generated(1), "a", "", generated(2), "b", "", generated(3), "c", "", generated(4)});
    for (const char* words : {"-w", "-w0", "-w1"}) {
        EXPECT_EQ(run(words).status, 0) << words;
        EXPECT_EQ(readBytes(outputName()), everyLine) << words;
    }
    EXPECT_EQ(run("-w2").status, 0);
    // With -w2, a and b fill one block; c has no date line after it.
    EXPECT_EQ(readBytes(outputName()), onDisk({generated(1), "a", "b", "", generated(2), "c"}));
}

TEST_F(TarvikEndToEnd, EmptyInputGivesTheFirstDateLineOnly) {
    writeBytes("empty.txt", "");
    EXPECT_EQ(run("empty.txt").status, 0);
    EXPECT_EQ(readBytes(outputName()), onDisk({generated(1)}));
}

// With -m, a date line that is due after a block is held back until a 3 x 3 matrix ends. In the
// first case the block ends at t3, a matrix starts, and the date line follows its third row. In
// the third case no line is a row, and no second date line appears at all.
TEST_F(TarvikEndToEnd, MatrixModeWaitsForTheEndOfAMatrix) {
    struct Case {
        std::vector<std::string> input, output;
    } cases[] = {
        {{"t1", "t2", "t3", "03 08 13", "18 FREE 23", "27 32 37", "after"},
         {generated(1), "t1", "t2", "t3", "03 08 13", "18 FREE 23", "27 32 37", "", generated(2),
          "after"}},
        // Its first row was the block's 2nd line, never tested: the next matrix counts.
        {{"t1", "03 08 13", "18 ** 23", "27 32 37", "t5", "01 06 11", "16 ** 21", "26 31 36", "t9"},
         {generated(1), "t1", "03 08 13", "18 ** 23", "27 32 37", "t5", "01 06 11", "16 ** 21",
          "26 31 36", "", generated(2), "t9"}},
        // Full-width digits are never a row.
        {{"t1", "t2", "t3", sjis("０３ ０８ １３"), sjis("１８ ＦＲＥＥ ２３"),
          sjis("２７ ３２ ３７")},
         {generated(1), "t1", "t2", "t3", sjis("０３ ０８ １３"), sjis("１８ ＦＲＥＥ ２３"),
          sjis("２７ ３２ ３７")}},
    };
    for (const Case& c : cases) {
        writeLines("board.txt", c.input);
        EXPECT_EQ(run("-m -w3 board.txt").status, 0);
        EXPECT_EQ(readBytes(outputName()), onDisk(c.output)) << c.input[1];
    }
}

TEST_F(TarvikEndToEnd, EveryEighthDateLineTakesANewId) {
    writeLines("who.txt", numberedLines(15));
    const Result result = run("-w1");
    ASSERT_EQ(result.status, 0) << result.err;

    // The program's generator: warmed up by the clock's low 16 bits, one step per ID.
    Xorshift reference(static_cast<std::int32_t>(FIXED_TIME & 0xFFFF));
    std::string ids[2];
    for (int k = 0; k < 2; ++k) {
        // Each new ID starts at a code drawn in 0..9 by one generator step, moved on by k, and
        // takes 8 consecutive letters of A..J, wrapping after J: start 8 gives IJABCDEF.
        const std::int32_t start = (uniformInteger(reference.next(), 0, 9) + k) % 10;
        ids[k] = " ID:";
        for (int i = 0; i < 8; ++i) ids[k] += "ABCDEFGHIJ"[(start + i) % 10];
    }
    std::vector<std::string> expected;
    for (int k = 1; k <= 16; ++k) {
        expected.push_back(generated(k, k <= 7 ? TEMPLATE_ID : ids[(k - 8) / 7]));
        if (k <= 15) expected.push_back("line " + std::to_string(k));
        if (k <= 15) expected.push_back("");
    }
    EXPECT_EQ(readBytes(outputName()), onDisk(expected));
}

TEST_F(TarvikEndToEnd, ShippedProgramWritesIdsOfTheCodeFile) {
    writeLines("who.txt", numberedLines(20));
    // The shipped program reads the real clock, so its name and IDs are checked only by pattern
    // and shape.
    const Result result = run("-w1", false);
    ASSERT_EQ(result.status, 0) << result.err;
    ASSERT_EQ(result.out.size() > 1 ? result.out.back() : ' ', '\n');
    const std::string name = result.out.substr(0, result.out.size() - 1);
    EXPECT_TRUE(platform::matchesPattern("who*-*.txt", name)) << name;

    const std::string text = readBytes(name);
    std::vector<std::string> lines;
    for (std::size_t start = 0, end; (end = text.find("\r\n", start)) != std::string::npos;
         start = end + 2) {
        lines.push_back(text.substr(start, end - start));
    }
    // 21 date lines, 20 lines and 20 empty lines make 61; date line k sits at index (k - 1) * 3.
    ASSERT_EQ(lines.size(), 21u * 3 - 2);
    for (int k = 1; k <= 21; ++k) {
        const std::string& line = lines[(k - 1) * 3];
        const std::string head = generated(k, "");
        ASSERT_EQ(line.substr(0, head.size()), head) << k;
        const std::string id = line.substr(head.size());
        if (k <= 7) {
            EXPECT_EQ(id, TEMPLATE_ID);
            continue;
        }
        // " ID:" and 8 consecutive codes of 00..09, wrapping after 09.
        ASSERT_EQ(id.size(), 12u) << id;
        EXPECT_EQ(id.substr(0, 4), " ID:");
        for (int i = 4; i < 12; ++i) {
            EXPECT_TRUE('A' <= id[i] && id[i] <= 'J') << id;
            if (i > 4) {
                // Each letter is the one after the letter before it, with J followed by A.
                EXPECT_EQ((id[i - 1] - 'A' + 1) % 10, id[i] - 'A') << id;
            }
        }
        // Here only k of 8 and 15 begin a new ID; every other k from 8 on must repeat the ID of
        // the date line before it.
        if (k % 7 != 1) {  // the same ID for 7 date lines
            EXPECT_EQ(id, lines[(k - 2) * 3].substr(head.size())) << k;
        }
    }
}

// With 6 lines every date line still carries the template ID, yet the run fails, so the failure
// comes with the seventh date line, before any new ID is used. With 7 lines the eighth date line
// is written with no ID. In every case the output is complete and kept.
TEST_F(TarvikEndToEnd, MissingCodeFileFailsAtTheSeventhDateLine) {
    std::remove("mepsa.txt");
    const std::string status = "No error | ifstream in( MEPSA_TEXT.c_str(), ios::binary)\n";
    // -w1 over 5 lines makes 6 date lines, over 6 lines 7, over 7 lines 8.
    for (int count : {5, 6, 7}) {
        writeLines("who.txt", numberedLines(count));
        const Result result = run("-w1");
        EXPECT_EQ(result.status, count < 6 ? 0 : 1) << count;
        EXPECT_EQ(result.err, count < 6 ? "" : status) << count;
        EXPECT_EQ(result.out, outputName() + "\n");
        std::vector<std::string> expected;
        for (int k = 1; k <= count + 1; ++k) {
            expected.push_back(generated(k, k <= 7 ? TEMPLATE_ID : ""));
            if (k <= count) {
                expected.push_back("line " + std::to_string(k));
                expected.push_back("");
            }
        }
        EXPECT_EQ(readBytes(outputName()), onDisk(expected)) << count;
    }
}

TEST_F(TarvikEndToEnd, MarkerTemplateIsRepeatedAsItIs) {
    std::remove("mepsa.txt");
    // This marker line is written again unchanged as every date line and no ID is drawn, so the
    // missing code file does no harm even past the seventh date line.
    const std::string marker = sjis("12345^ 名無しさん 2017/05/08 12:34:56");
    writeLines("tarvik.txt", {marker});
    writeLines("who.txt", numberedLines(9));
    const Result result = run("-w1");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    std::vector<std::string> expected = {marker};
    for (const std::string& line : numberedLines(9)) {
        expected.insert(expected.end(), {line, "", marker});
    }
    EXPECT_EQ(readBytes(outputName()), onDisk(expected));
}

TEST_F(TarvikEndToEnd, LongLinesAreReadInPiecesOf4223) {
    const std::string longLine(5000, 'x');
    const std::string fullLine(4223, 'y');
    writeLines("who.txt", {longLine, "end", fullLine});
    // The 5000-byte line is read as 4223 bytes and then 777, two lines that fill the first block
    // of -w2; a line of exactly 4223 bytes stays whole.
    EXPECT_EQ(run("-w2").status, 0);
    EXPECT_EQ(readBytes(outputName()),
              onDisk({generated(1), longLine.substr(0, 4223), longLine.substr(4223), "",
                      generated(2), "end", fullLine, "", generated(3)}));

    // A longer template line is cut to its first 4223 bytes.
    writeLines("tarvik.txt", {TEMPLATE + std::string(5000, 'z')});
    writeLines("who.txt", {"only"});
    EXPECT_EQ(run("").status, 0);
    // Only the template's first 4223 bytes are kept, so the z's that fit after TEMPLATE become
    // part of the ID on the date line.
    EXPECT_EQ(
        readBytes(outputName()),
        onDisk({generated(1, TEMPLATE_ID + std::string(4223 - TEMPLATE.size(), 'z')), "only"}));
}

TEST_F(TarvikEndToEnd, SerialNumberInTheNameWithL) {
    writeLines("who.txt", {"a"});
    writeLines("serial.txt", {"6"});
    // -l reads 6 from serial.txt, names the output with 7 and writes 7 back.
    const Result result = run("-l");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, outputName(7) + "\n");
    EXPECT_EQ(readBytes(outputName(7)), onDisk({generated(1), "a"}));
    EXPECT_EQ(readBytes("serial.txt"), "7\r\n");
}

// Every case fails with status 1, leaves no output file and leaves who.txt as it was. The last two
// cases print the output name before failing. An unknown word such as -v is reported by name, the
// same way as a missing input file.
TEST_F(TarvikEndToEnd, FailuresAreReportedOnStandardError) {
    writeLines("who.txt", {"a"});
    struct Case {
        const char* what;
        std::string tarvikText;  // "-" for none
        std::string words;
        std::string out, err, output;  // output: "-" for no file
    } cases[] = {
        {"no template", "-", "", "", "tarvik.txt\n", "-"},
        {"empty template", "", "", "", "tarvikt_text.getline(c, MAIN_BUFFER_SIZE): tarvik.txt\n",
         "-"},
        {"no date line", "hello\r\nworld\r\n", "", "", "hello\nlineType->dateLine(): r <= 0\n",
         "-"},
        {"short line", "\r\n", "", "", "\nlineType->dateLine(): r <= 0\n", "-"},
        // The output was named, but a failed run removes it.
        {"no input", crlf(TEMPLATE + "\n"), "-r- nosuch.txt", outputName() + "\n", "nosuch.txt\n",
         "-"},
        {"lower-case v", crlf(TEMPLATE + "\n"), "-v", outputName() + "\n", "-v\n", "-"},
    };
    for (const Case& c : cases) {
        // Both files are removed on each pass, so no case sees another case's template or output.
        std::remove("tarvik.txt");
        std::remove(outputName().c_str());
        if (c.tarvikText != "-") writeBytes("tarvik.txt", c.tarvikText);
        const Result result = run(c.words);
        EXPECT_EQ(result.status, 1) << c.what;
        EXPECT_EQ(result.out, c.out) << c.what;
        EXPECT_EQ(result.err, c.err) << c.what;
        if (c.output == "-") {
            EXPECT_FALSE(platform::fileExists(outputName())) << c.what;
        } else {
            EXPECT_EQ(readBytes(outputName()), c.output) << c.what;
        }
        EXPECT_EQ(readBytes("who.txt"), onDisk({"a"})) << c.what;
    }
}

TEST_F(TarvikEndToEnd, OutputThatCannotBeCreated) {
    writeLines("who.txt", {"a"});
    writeLines("serial.txt", {"6"});
    // A directory at the output name blocks the file; serial.txt has already gone to 7, and
    // nothing reaches standard output.
    std::filesystem::create_directory(outputName(7));
    const Result result = run("-l");
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, outputName(7) + "\n");
    EXPECT_EQ(readBytes("serial.txt"), "7\r\n");
}

TEST_F(TarvikEndToEnd, VersionAndUsageTouchNothing) {
    const std::string plain =
        "tarvik linux Version 1.07\n\n"
        "tarvik             \ntarvik -l          \ntarvik -m          \ntarvik -r-         \n"
        "tarvik -V          \ntarvik -VC         \ntarvik -w30        \ntarvik file_name   \n";
    const std::string withComments =
        "tarvik linux Version 1.07\n\n"
        "tarvik             # Read who.txt \n"
        "tarvik -l          # serial number \n"
        "tarvik -m          # Ensure the integrity of each 3 x 3 matrix. \n"
        "tarvik -r-         # Do not remove temporary files. \n"
        "tarvik -V          # version \n"
        "tarvik -VC         # version with comments \n"
        "tarvik -w30        # Add a date line whenever 30 lines appear. \n"
        "tarvik file_name   # Read file_name. \n";
    writeBytes("who5-6.txt", "old");
    struct Case {
        std::string words, err;
    } cases[] = {{"-V", plain},
                 {"-VC", withComments},
                 {"-m -w3 -V nosuch.txt", plain},
                 {"-VC -V", withComments}};
    for (const Case& c : cases) {
        const Result result = run(c.words, false);
        EXPECT_EQ(result.status, 1) << c.words;
        EXPECT_EQ(result.out, "") << c.words;
        EXPECT_EQ(result.err, c.err) << c.words;
    }
    EXPECT_EQ(readBytes("who5-6.txt"), "old");
    EXPECT_FALSE(platform::fileExists("remove_e.txt"));
    EXPECT_FALSE(platform::fileExists("serial.txt"));
}

// The input is never lost: not to the start-up removal, not to the output.
TEST_F(TarvikEndToEnd, InputNamedLikeATemporaryFileIsKept) {
    // who5-6.txt has a name that the start-up removal takes, yet as the input it is kept, while
    // who7-8.txt is removed.
    writeLines("who5-6.txt", {"a", "b"});
    writeBytes("who7-8.txt", "old");
    EXPECT_EQ(run("-w1 who5-6.txt").status, 0);
    EXPECT_EQ(readBytes(outputName()),
              onDisk({generated(1), "a", "", generated(2), "b", "", generated(3)}));
    EXPECT_EQ(readBytes("who5-6.txt"), onDisk({"a", "b"}));
    EXPECT_FALSE(platform::fileExists("who7-8.txt"));
}

TEST_F(TarvikEndToEnd, OutputNamedLikeTheInputTakesASerialNumber) {
    // The input has the output's own name, given plain and with ./. The output then takes serial 1
    // even without -l, and the input stays unchanged.
    writeLines(outputName(), {"a"});
    for (const std::string& words : {outputName(), "./" + outputName()}) {
        std::remove("serial.txt");
        const Result result = run(words);
        EXPECT_EQ(result.status, 0) << words;
        EXPECT_EQ(result.out, outputName(1) + "\n") << words;
        EXPECT_EQ(readBytes(outputName(1)), onDisk({generated(1), "a"})) << words;
        EXPECT_EQ(readBytes(outputName()), onDisk({"a"})) << words;
        EXPECT_EQ(readBytes("serial.txt"), "1\r\n") << words;
        std::remove(outputName(1).c_str());
    }
}

TEST_F(TarvikEndToEnd, WriteErrorOnTheOutputFails) {
    // Writes to /dev/full fail for lack of space, so writing through the link fails: status 1, the
    // name on both streams, and even with -r- no output remains.
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    writeLines("who.txt", numberedLines(100));
    std::filesystem::create_symlink("/dev/full", outputName());
    const Result result = run("-r-");
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, outputName() + "\n");
    EXPECT_EQ(result.err, outputName() + "\n");
    EXPECT_FALSE(platform::fileExists(outputName()));  // no partial output is left
}

TEST_F(TarvikEndToEnd, WaitsForTheRunInTheFolderBeforeItTouchesAnything) {
    writeLines("who.txt", {"a"});
    writeBytes("who5-6.txt", "old");
    // The lock is made on the heap so it can be let go at a chosen point; deleting it is what lets
    // the waiting run go on.
    auto* running = new platform::FolderLock("test");  // a dorv run holds the folder
    ::setenv("TARVIK_FIXED_TIME", std::to_string(FIXED_TIME).c_str(), 1);
    testsupport::StartedProgram tarvik = testsupport::startProgram(TARVIK_FIXED_CLOCK_PATH, {});
    ::unsetenv("TARVIK_FIXED_TIME");
    const std::string waiting = "tarvik: waiting for the other run in this folder to end\n";
    // Polls up to 1000 times at 10 ms, about ten seconds, for the waiting message.
    for (int i = 0; i < 1000 && testsupport::errorsSoFar(tarvik) != waiting; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(testsupport::errorsSoFar(tarvik), waiting);
    // While the run waits, nothing is removed and no output exists.
    EXPECT_EQ(readBytes("who5-6.txt"), "old");
    EXPECT_FALSE(platform::fileExists(outputName()));
    delete running;
    const Result result = testsupport::finishProgram(tarvik);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, waiting);
    EXPECT_EQ(readBytes(outputName()), onDisk({generated(1), "a"}));
    EXPECT_FALSE(platform::fileExists("who5-6.txt"));
}

TEST_F(TarvikEndToEnd, ListThatCannotBeWrittenLeavesEveryFile) {
    // A directory at remove_e.txt keeps the removal list from being written. Nothing is removed,
    // error.txt records the failure, and the run still ends with status 0.
    std::filesystem::create_directory("remove_e.txt");
    writeBytes("who5-6.txt", "old");
    writeLines("who.txt", {"a"});
    const Result result = run("");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(readBytes("who5-6.txt"), "old");
    EXPECT_EQ(readBytes("error.txt"), "ofstream remove_e(REMOVE_ERROR_TEXT)\r\n");
    EXPECT_EQ(readBytes(outputName()), onDisk({generated(1), "a"}));
}

}  // namespace
