/*
 * Tests runCount and runPreedit in a temporary folder holding a settings file, an exclude list
 * naming "NG" and a board whose second result says "NG". Each test configures an EditCount through
 * configured(), runs it, and checks resultFile, errorText, how many "who*" files the passes wrote
 * and which board lines the result keeps.
 */
#include "runs/count_runs.h"

#include <gtest/gtest.h>

#include "platform/files.h"
#include "testsupport/fixtures.h"

namespace {

using testsupport::dateLine;
using testsupport::DRAW;
using testsupport::files;
using testsupport::RUNNER;
using testsupport::WINNER;

const std::string EXCLUDED = "03 06 11 /16 21 /26 31 36 //";  // 5 lines, like RUNNER
using testsupport::readBytes;
using testsupport::writeLines;

// The values configured() uses; each test's designated initializers override single fields and
// leave the rest as here.
struct Flags {
    std::int32_t countMode = 2;
    bool preedit = true;
    bool tripletPass = false;
    bool overwrite = false;
};

class CountRunsTest : public testsupport::TempDirTest {
  protected:
    void SetUp() override {
        TempDirTest::SetUp();
        testsupport::writeManage();
        testsupport::writeBytes("exclude.txt", "NG\r\n");
        // Resu 2 says "NG" and goes in the exclusion pass.
        writeLines("board.txt", {DRAW, dateLine(1), RUNNER, dateLine(2), "NG", EXCLUDED});
    }
    // Copies the flags into a ManageSettings and passes them through configure, which also reads
    // manage.txt; the fields not taken from Flags (no stars, draw line kept, date lines dropped,
    // serial names) are the same in every test.
    EditCount configured(const Flags& flags, const std::string& whoFile = "board.txt") {
        ManageSettings chosen;
        chosen.whoFile = whoFile;
        chosen.countMode = flags.countMode;
        chosen.freeAsStars = false;
        chosen.keepDrawLine = true;
        chosen.keepDateLines = false;
        chosen.preedit = flags.preedit;
        chosen.serialNames = true;
        chosen.tripletPass = flags.tripletPass;
        chosen.overwrite = flags.overwrite;
        EditCount run;
        run.configure("manage.txt", chosen);
        return run;
    }
    // The outputs written beside the settings file and the board.
    static std::vector<std::string> outputs() { return files("who*"); }
};

TEST_F(CountRunsTest, CountWithoutPreeditReadsTheBoardItself) {
    EditCount run = configured({.countMode = 5, .preedit = false});
    ASSERT_TRUE(runCount(run)) << run.errorText;
    EXPECT_EQ(outputs(), std::vector<std::string>{run.resultFile});
    // The resu that the exclusion pass would drop is still there.
    EXPECT_NE(readBytes(run.resultFile).find(EXCLUDED), std::string::npos);
}

TEST_F(CountRunsTest, CountWithPreeditReportsFromTheLastPass) {
    EditCount run = configured({.countMode = 5});
    ASSERT_TRUE(runCount(run)) << run.errorText;
    EXPECT_EQ(outputs().size(), 3u);  // exclusion, notation, report
    const std::string report = readBytes(run.resultFile);
    EXPECT_NE(report.find(RUNNER), std::string::npos);
    EXPECT_EQ(report.find(EXCLUDED), std::string::npos);

    // The count mode reaches the finder.
    EditCount four = configured({.countMode = 4});
    ASSERT_TRUE(runCount(four));
    // Mode 4 leaves RUNNER out of the report where mode 5 kept it.
    EXPECT_EQ(readBytes(four.resultFile).find(RUNNER), std::string::npos);
}

TEST_F(CountRunsTest, PreeditRunsThePassesWhateverPreeditSays) {
    EditCount run = configured({.preedit = false});
    ASSERT_TRUE(runPreedit(run)) << run.errorText;
    // Two outputs, exclusion and notation, and no report, since runPreedit never calls DorvMask.
    EXPECT_EQ(outputs().size(), 2u);
    EXPECT_EQ(run.resultFile, run.settings.whoFile);
    const std::string text = readBytes(run.resultFile);
    EXPECT_EQ(text.find(EXCLUDED), std::string::npos);
    EXPECT_NE(text.find(RUNNER), std::string::npos);
}

TEST_F(CountRunsTest, OverwriteWritesEveryStepToWhoTxt) {
    EditCount run = configured({.countMode = 5, .overwrite = true});
    ASSERT_TRUE(runCount(run)) << run.errorText;
    // Every step writes the same "who.txt", so only one output file remains.
    EXPECT_EQ(run.resultFile, "who.txt");
    EXPECT_EQ(outputs(), std::vector<std::string>{"who.txt"});
    EXPECT_NE(readBytes("who.txt").find(RUNNER), std::string::npos);
}

TEST_F(CountRunsTest, AFailingStepEndsTheRunWithItsMessage) {
    // With preedit on, the exclusion pass fails first and gives e21; without preedit the finder
    // fails and gives e4, so the code names the step that stopped.
    EditCount missing = configured({}, "none.txt");
    EXPECT_FALSE(runCount(missing));
    EXPECT_EQ(missing.errorText, "e21: ifstream in( none.txt )");
    // resultFile stays empty because runCount sets it only after the finder succeeds.
    EXPECT_EQ(missing.resultFile, "");

    EditCount finder = configured({.preedit = false}, "none.txt");
    EXPECT_FALSE(runCount(finder));
    EXPECT_EQ(finder.errorText, "e4: ifstream in( none.txt )");

    // The matrix pass refuses a first line that is no draw; the outputs of
    // the passes before it stay.
    writeLines("board.txt", {"no draw", dateLine(1), RUNNER});
    EditCount triplet = configured({.tripletPass = true});
    EXPECT_FALSE(runPreedit(triplet));
    EXPECT_EQ(triplet.errorText, "e29: TOO FEW GAPS");
    EXPECT_EQ(triplet.resultFile, "");
    EXPECT_EQ(outputs().size(), 2u);
}

TEST_F(CountRunsTest, TheTripletPassTurnsMatricesIntoPicks) {
    writeLines("board.txt", testsupport::matrixBoard());
    EditCount run = configured({.countMode = 8, .tripletPass = true});
    ASSERT_TRUE(runCount(run)) << run.errorText;
    // Four outputs: exclusion, notation, triplet and the report.
    EXPECT_EQ(outputs().size(), 4u);
    EXPECT_NE(readBytes(run.resultFile).find(WINNER), std::string::npos);
}

}  // namespace
