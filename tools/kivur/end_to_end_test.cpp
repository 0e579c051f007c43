// Runs the built kivur in a temporary directory and compares its output byte
// for byte.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "testsupport/program_run.h"
#include "testsupport/temp_dir.h"

namespace {

using testsupport::readBytes;
using testsupport::writeBytes;

using Result = testsupport::ProgramRun;

// `outputPath` takes standard output instead of `out` when given.
Result runKivur(const std::string& words, const std::string& outputPath = "") {
    // Words are split at blanks, so an empty string runs kivur with no arguments at all.
    return testsupport::runProgram(KIVUR_PATH, testsupport::splitWords(words), outputPath);
}

// Collects the text before each CR LF; bytes after the last CR LF fail the test and are not
// returned as a line.
std::vector<std::string> crlfLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(bytes.substr(start, end - start));
    }
    EXPECT_EQ(start, bytes.size()) << "output does not end with CR LF";
    return lines;
}

// One number of each cell range, ascending, in the triplet form.
void expectTriplet(const std::string& line, bool freeAsStars) {
    const int starts[] = {1, 6, 11, 16, 21, 26, 31, 36};
    // Builds the expected layout: eight "NN " cells, a "/" after the third and fifth, and with
    // freeAsStars a "** " after the fourth, ending in "//"; e.g. "NN NN NN /NN ** NN /NN NN NN
    // //".
    std::string shape;
    std::string numbers;
    for (int i = 0; i < 8; ++i) {
        shape += "NN ";
        if (i == 2 || i == 4) shape += "/";
        if (i == 3 && freeAsStars) shape += "** ";
    }
    shape += "//";
    ASSERT_EQ(line.size(), shape.size()) << line;
    std::string masked = line;
    int cell = 0;
    // Each N position is masked, so a digit anywhere else shows up as a mismatch; a number is read
    // at the first N of each pair and must be one of its cell's five values, e.g. 16 to 20 for the
    // fourth cell.
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (shape[i] != 'N') continue;
        masked[i] = 'N';
        if (i + 1 < shape.size() && shape[i + 1] == 'N') {
            const int n = (line[i] - '0') * 10 + (line[i + 1] - '0');
            EXPECT_TRUE(starts[cell] <= n && n < starts[cell] + 5) << line;
            ++cell;
        }
    }
    // Comparing the masked line with the layout checks every blank, slash and star.
    EXPECT_EQ(masked, shape);
}

class KivurEndToEnd : public testsupport::TempDirTest {};

TEST_F(KivurEndToEnd, WorkedExamplesOnStandardOutput) {
    struct Case {
        std::string words, expected;
    };
    // A fixed seed makes the picks exact; -r sends them to standard output, -L0 gives nothing, and
    // "-L -m" gives one empty line.
    const std::vector<Case> cases = {
        {"-s123456 -L3 -r",
         "05 08 15 /18 21 /27 34 39 //\r\n02 08 13 /17 23 /27 33 38 //\r\n"
         "04 08 14 /20 25 /30 32 39 //\r\n"},
        // The idling of the pick file's generator: 400 in the MT and 400 more.
        {"-s123456 -L2 -r -f800",
         "01 08 13 /20 21 /30 33 38 //\r\n01 10 11 /17 21 /28 33 37 //\r\n"},
        {"-s123456 -f0 -L1 -r", "05 10 14 /17 25 /30 32 39 //\r\n"},
        {"-s12345 -c5 -L2 -r",
         "01 06 15 /16 ** 22 /28 31 38 //\r\n01 08 14 /17 ** 24 /26 31 39 //\r\n"},
        {"-s123456 -m -L2 -r",
         "\r\n05 08 15 \r\n18 ** 21 \r\n27 34 39 \r\n\r\n02 08 13 \r\n17 ** 23 \r\n27 33 38 "
         "\r\n\r\n"},
        {"-s123456 -t -L1 -r", "\r\n05 08 15 \r\n18 ** 21 \r\n27 34 39 \r\n\r\n"},
        {"-s123456 -l1 -v -r", "05 08 15 /18 21 /27 34 39 //\r\n"},
        {"-s123456 -L0 -r", ""},
        {"-s123456 -L -m -r", "\r\n"},
    };
    for (const Case& c : cases) {
        const Result r = runKivur(c.words);
        EXPECT_EQ(r.status, 0) << c.words;
        EXPECT_EQ(r.out, c.expected) << c.words;
        EXPECT_EQ(r.err, "") << c.words;
        // access fails when the file is absent: with -r no pick file is written.
        EXPECT_EQ(::access("kivur.txt", F_OK), -1) << c.words;
    }
}

// Without -r standard output stays empty, and the file must match byte for byte what the same seed
// gives with -r.
TEST_F(KivurEndToEnd, PickFileHoldsWhatStandardOutputGets) {
    const Result toFile = runKivur("-s2024 -L25 -c5");
    EXPECT_EQ(toFile.status, 0);
    EXPECT_EQ(toFile.out, "");
    const std::string file = readBytes("kivur.txt");
    EXPECT_EQ(file, runKivur("-s2024 -L25 -c5 -r").out);
    const auto lines = crlfLines(file);
    ASSERT_EQ(lines.size(), 25u);
    for (const auto& line : lines) expectTriplet(line, true);

    EXPECT_EQ(runKivur("-s9 -m -L4").status, 0);
    EXPECT_EQ(readBytes("kivur.txt"), runKivur("-s9 -m -L4 -r").out);
}

// The old file has more lines than the new one, so ten lines show it was replaced, not written
// over in place.
TEST_F(KivurEndToEnd, NoWordsWritesTenPicksFromTheClock) {
    writeBytes("kivur.txt", "an older and much longer pick file\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
    const Result r = runKivur("");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out + r.err, "");
    const auto lines = crlfLines(readBytes("kivur.txt"));
    ASSERT_EQ(lines.size(), 10u);
    for (const auto& line : lines) expectTriplet(line, false);
}

// A count with trailing text, a negative count or a stray word each leave ten lines; -l counts as
// -L does.
TEST_F(KivurEndToEnd, LineCountWords) {
    EXPECT_EQ(crlfLines(runKivur("-s7 -L5 -r").out).size(), 5u);
    EXPECT_EQ(runKivur("-s7 -l5 -r").out, runKivur("-s7 -L5 -r").out);
    EXPECT_EQ(crlfLines(runKivur("-s7 -L30x -r").out).size(), 10u);
    EXPECT_EQ(crlfLines(runKivur("-s7 -L-5 -r").out).size(), 10u);
    EXPECT_EQ(crlfLines(runKivur("-s7 -L3 my-list.txt -r").out).size(), 10u);
    // "-L" alone: no pick, an empty pick file.
    writeBytes("kivur.txt", "old\r\n");
    // "-L" with no number writes zero picks and empties the existing file.
    EXPECT_EQ(runKivur("-L").status, 0);
    EXPECT_EQ(readBytes("kivur.txt"), "");
}

// 3000 picks from one seed, each checked for layout and ranges.
TEST_F(KivurEndToEnd, ManyPicksAreAllWellFormed) {
    const auto lines = crlfLines(runKivur("-s31 -L3000 -r").out);
    ASSERT_EQ(lines.size(), 3000u);
    for (const auto& line : lines) expectTriplet(line, false);
}

// -V and -VC print LF-ended text to standard error and exit with status 1, writing no picks even
// with -L3 -r; given together with -V, -VC's commented form is printed.
TEST_F(KivurEndToEnd, VersionAndUsage) {
    const std::string plain =
        "kivur linux-1.04\n"
        "\n"
        "kivur                \n"
        "kivur -c5            \n"
        "kivur -f400          \n"
        "kivur -L30           \n"
        "kivur -r             \n"
        "kivur -r > file_name \n"
        "kivur -s12345        \n"
        "kivur -s0            \n"
        "kivur -m             \n"
        "kivur -V             \n"
        "kivur -VC            \n";
    const std::string commented =
        "kivur linux-1.04\n"
        "\n"
        "kivur                # Produce kivur.txt \n"
        "kivur -c5            # Cell-5 is expressed as **.\n"
        "kivur -f400          # idling \n"
        "kivur -L30           # 30 lines \n"
        "kivur -r             # standard output \n"
        "kivur -r > file_name # Redirect.\n"
        "kivur -s12345        # seed \n"
        "kivur -s0            # Time is used as seed. \n"
        "kivur -m             # Each triplet is expressed as a 3 x 3 matrix. \n"
        "kivur -V             # version \n"
        "kivur -VC            # version with comments\n";
    writeBytes("kivur.txt", "old\r\n");
    Result r = runKivur("-L3 -V -r");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, plain);
    EXPECT_EQ(r.out, "");
    r = runKivur("-VC -V");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, commented);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(readBytes("kivur.txt"), "old\r\n");
}

TEST_F(KivurEndToEnd, PickFileThatCannotBeCreatedOrWritten) {
    // A folder where the pick file should be makes its creation fail.
    ASSERT_EQ(::mkdir("kivur.txt", 0755), 0);
    Result r = runKivur("-s5");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "kivur: cannot create kivur.txt\n");
    ASSERT_EQ(::rmdir("kivur.txt"), 0);

    // A full disk under the file written beside: the previous picks stay whole.
    writeBytes("kivur.txt", "old\r\n");
    for (const char* words : {"-s5", "-s5 -L100000"}) {
        // The picks are written beside the pick file as "kivur.txt.new~"; a symbolic link there to
        // /dev/full makes that write fail for small and large outputs alike, and afterwards the
        // old file must be whole and the link gone.
        ASSERT_EQ(::symlink("/dev/full", "kivur.txt.new~"), 0);
        r = runKivur(words);
        EXPECT_EQ(r.status, 1) << words;
        EXPECT_EQ(r.err, "kivur: cannot write kivur.txt\n") << words;
        EXPECT_EQ(readBytes("kivur.txt"), "old\r\n") << words;
        EXPECT_FALSE(std::filesystem::is_symlink("kivur.txt.new~")) << words;
    }

    // Standard output itself on /dev/full: a failed write must be reported with status 1.
    r = runKivur("-s5 -r", "/dev/full");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "kivur: cannot write standard output\n");
}

}  // namespace
