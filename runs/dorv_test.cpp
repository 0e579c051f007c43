// The dorv program itself, started in a fresh directory per test.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/files.h"
#include "platform/folder_lock.h"
#include "testsupport/fixtures.h"
#include "testsupport/program_run.h"

namespace {

using platform::fileExists;
using platform::isFolder;
using testsupport::crlf;
using testsupport::dateLine;
using testsupport::DRAW;
using testsupport::files;
using testsupport::matrixBoard;
using testsupport::readBytes;
using testsupport::RUNNER;
using testsupport::text;
using testsupport::tripletBoard;
using testsupport::WINNER;
using testsupport::writeBytes;
using testsupport::writeLines;
using testsupport::writeManage;

const std::string OTHER = "03 06 11 /16 21 /26 31 36 //";  // 5 lines

// The program runs without a display, so a successful run that would open
// the window says so and ends.
const std::string NO_WINDOW = "dorv: the window cannot open (no display); the batch run is done\n";

class DorvTest : public testsupport::TempDirTest {
  protected:
    // The programs started here find no display, whatever this process has.
    void SetUp() override {
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            ::unsetenv(name);
    }
    // Runs dorv with `arguments` in the current directory; its exit status.
    // What the program writes on standard error is kept in `errors`.
    int dorv(const std::vector<std::string>& arguments) {
        const testsupport::ProgramRun run = testsupport::runProgram(DORV_PATH, arguments);
        errors = run.err;
        return run.status;
    }

    // Starts dorv without waiting for it.
    void start(const std::vector<std::string>& arguments) {
        started_ = testsupport::startProgram(DORV_PATH, arguments);
    }
    // What the started dorv has written on standard error so far.
    std::string errorsSoFar() const { return testsupport::errorsSoFar(started_); }
    // Waits for the started dorv: its exit status, its standard error in `errors`.
    int finish() {
        const testsupport::ProgramRun run = testsupport::finishProgram(started_);
        errors = run.err;
        return run.status;
    }

    // dorv ended on a failure whose message is `message`, in "error.txt"
    // and on standard error.
    void expectFailure(const std::vector<std::string>& arguments, const std::string& message) {
        EXPECT_EQ(dorv(arguments), 1);
        EXPECT_EQ(readBytes("error.txt"), message + "\r\n");
        EXPECT_EQ(errors, "dorv: " + message + "\n");
    }
    // dorv ended well, with the two CSV tables written and no "error.txt";
    // unless "-q" was given, it tried to open the window.
    void expectSuccess(const std::vector<std::string>& arguments) {
        EXPECT_EQ(dorv(arguments), 0);
        EXPECT_FALSE(fileExists("error.txt")) << readBytes("error.txt");
        const bool quiet = std::find(arguments.begin(), arguments.end(), "-q") != arguments.end();
        EXPECT_EQ(errors, quiet ? "" : NO_WINDOW);
    }
    // The text of the sorted CSV table: the one written last, whose serial
    // number ("who<serial>-<minute>-<second>.csv") is the highest.
    static std::string sortedTable() {
        std::string newest;
        for (const std::string& name : files("who*-*.csv"))
            if (newest.empty() || std::atoi(name.c_str() + 3) > std::atoi(newest.c_str() + 3))
                newest = name;
        return newest.empty() ? "(no table)" : readBytes(newest);
    }

    std::string errors;
    testsupport::StartedProgram started_;
};

TEST_F(DorvTest, FirstStartWritesTheSettingsFileOnly) {
    EXPECT_EQ(dorv({"-V"}), 0);
    EXPECT_EQ(files("*"), std::vector<std::string>{"manage.txt"});
    EXPECT_EQ(readBytes("manage.txt"), testsupport::defaultManageBytes());
}

TEST_F(DorvTest, VersionFileAnswersVAndVC) {
    writeManage();
    writeBytes("who1.csv", "x");
    EXPECT_EQ(dorv({"-V"}), 0);
    const std::string plain = readBytes("version.txt");
    EXPECT_EQ(plain.substr(0, 45), "dorv VCL Version 1.03\r\n\r\ndorv who.txt -d3  \r\n");
    EXPECT_EQ(std::count(plain.begin(), plain.end(), '\n'), 16);
    EXPECT_EQ(plain.find('#'), std::string::npos);

    EXPECT_EQ(dorv({"who.txt", "-f", "-VC"}), 0);
    const std::string commented = readBytes("version.txt");
    EXPECT_NE(commented.find("dorv who.txt -d3  # Move the Dorv window to Corner-3. \r\n"),
              std::string::npos);
    EXPECT_NE(commented.find("dorv -VC          # version with comments \r\n"), std::string::npos);
    EXPECT_TRUE(fileExists("who1.csv"));  // nothing removed
}

TEST_F(DorvTest, ARunRemovesOldTemporaryFilesAndWritesTheTables) {
    writeManage();
    writeLines("who.txt", tripletBoard());
    const std::vector<const char*> old = {"error.txt", "who1-2-3.txt", "who4-5.csv",
                                          "who6-7.txt.new~", "to.txt.new~"};
    // A user's files whose names only look like the programs' own.
    const std::vector<const char*> users = {"tabulate.txt",   "x.txt",      "who_thread42.txt",
                                            "who_backup.txt", "errata.txt", "who4.csv",
                                            "board.txt.new~"};
    for (const char* name : old) writeBytes(name, "old");
    for (const char* name : users) writeBytes(name, "user");
    ASSERT_EQ(::mkdir("whodir.txt", 0755), 0);
    expectSuccess({});
    for (const char* name : old) EXPECT_FALSE(fileExists(name)) << name;
    for (const char* name : users) EXPECT_EQ(readBytes(name), "user") << name;
    EXPECT_TRUE(fileExists("who.txt"));
    EXPECT_TRUE(isFolder("whodir.txt"));
    EXPECT_EQ(files("who*-*.csv").size(), 2u);
    const std::string table = sortedTable();
    EXPECT_EQ(table.find(WINNER + ","), 2u);  // "8," first
    EXPECT_NE(table.find(RUNNER), std::string::npos);
    EXPECT_EQ(table.find("05 10 15"), std::string::npos);  // no complete line
}

TEST_F(DorvTest, RemoveOffKeepsOldFiles) {
    writeManage();
    writeLines("who.txt", tripletBoard());
    writeBytes("who1-2-3.txt", "old");
    expectSuccess({"-r-"});
    EXPECT_TRUE(fileExists("who1-2-3.txt"));
    EXPECT_FALSE(fileExists("remove_e.txt"));
}

TEST_F(DorvTest, TheBoardTextIsNeverRemoved) {
    writeManage();
    writeLines("whoboard.txt", tripletBoard());
    expectSuccess({"whoboard.txt"});
    EXPECT_TRUE(fileExists("whoboard.txt"));
    writeLines("who-2.txt", tripletBoard());
    expectSuccess({"./who-2.txt"});
    EXPECT_TRUE(fileExists("who-2.txt"));
    // Every other spelling of a name here keeps it too.
    const std::string here = platform::currentDirectory();
    ASSERT_EQ(::mkdir("sub", 0755), 0);
    ASSERT_EQ(::symlink(here.c_str(), "link"), 0);
    const std::string spellings[] = {
        "link/who-8.txt",
        here + "/who-3.txt",
        ".//who-4.txt",
        "sub/../who-5.txt",
        "../" + here.substr(here.rfind('/') + 1) + "/who-6.txt",
        here + "/./sub/..//who-7.txt",
    };
    for (const std::string& spelling : spellings) {
        const std::string name = spelling.substr(spelling.rfind('/') + 1);
        writeLines(name, tripletBoard());
        expectSuccess({spelling});
        EXPECT_TRUE(fileExists(name)) << spelling;
    }
}

TEST_F(DorvTest, QuotedArgumentsStayOneWord) {
    writeManage();
    writeLines("my board.txt", tripletBoard());
    expectSuccess({"my board.txt", "-q"});
    EXPECT_NE(sortedTable().find(WINNER), std::string::npos);
    // Quotes reach the program as typed, never as a command line's grouping.
    writeLines("it's \"q\".txt", tripletBoard());
    expectSuccess({"it's \"q\".txt", "-q"});
    EXPECT_NE(sortedTable().find(WINNER), std::string::npos);
    // An empty argument ends the words: "none.txt" is never read.
    writeLines("who.txt", tripletBoard());
    expectSuccess({"", "none.txt"});
}

TEST_F(DorvTest, BoardTextFailures) {
    writeManage();
    writeBytes("empty.txt", "");
    writeLines("one.txt", {DRAW});
    writeLines("long.txt", {DRAW, std::string(256, 'x')});
    writeLines("short.txt", {"01 06 11", dateLine(1)});
    ASSERT_EQ(::mkdir("folder.txt", 0755), 0);
    const std::string longName(5000, 'n');
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{}, "e12: ifstream test( who.txt )"},
        {{"-d3"}, "e12: ifstream test( -d3 )"},
        {{"-x"}, "e12: ifstream test( -x )"},
        {{"folder.txt"}, "e12: ifstream test( folder.txt )"},
        {{longName}, "e12: ifstream test( " + longName + " )"},
        {{"empty.txt"}, "e13(Line-1): ifstream test( empty.txt )"},
        {{"one.txt"}, "e14(Line-2): ifstream test( one.txt )"},
        {{"long.txt"}, "e14(Line-2): ifstream test( long.txt )"},
        {{"short.txt"}, "e10(Line-1): strlen(c) <= STANDARD_LINE_LENGTH"},
        {{"-to-", "none.txt"}, "e21: ifstream in( none.txt )"},
    };
    for (const auto& [arguments, message] : cases) {
        SCOPED_TRACE(message.substr(0, 60));
        expectFailure(arguments, message);
        EXPECT_TRUE(files("who*.csv").empty());
    }
    EXPECT_TRUE(isFolder("folder.txt"));
    // The next start removes the old message.
    writeLines("who.txt", tripletBoard());
    expectSuccess({});
}

TEST_F(DorvTest, AFailureIsToldOnStandardErrorEvenWithoutErrorTxt) {
    writeManage();
    ASSERT_EQ(::mkdir("error.txt", 0755), 0);  // the log cannot be written
    EXPECT_EQ(dorv({"none.txt"}), 1);
    EXPECT_EQ(errors, "dorv: e12: ifstream test( none.txt )\n");
    EXPECT_TRUE(isFolder("error.txt"));
}

TEST_F(DorvTest, ASecondStartWaitsForTheRunInTheFolder) {
    writeManage();
    writeLines("who.txt", tripletBoard());
    auto* running = new platform::FolderLock("test");  // another run holds the folder
    start({"-q"});
    const std::string waiting = "dorv: waiting for the other run in this folder to end\n";
    for (int i = 0; i < 1000 && errorsSoFar() != waiting; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(errorsSoFar(), waiting);
    // It waits before it touches anything.
    EXPECT_FALSE(fileExists("remove_e.txt"));
    EXPECT_TRUE(files("who*.csv").empty());
    delete running;
    EXPECT_EQ(finish(), 0);
    EXPECT_EQ(errors, waiting);
    EXPECT_EQ(files("who*-*.csv").size(), 2u);
}

TEST_F(DorvTest, TheBackupIsNeverTheBoardEdited) {
    // After an automatic edit, a start on "to.txt" would copy "who.txt" over
    // it: the board text would be gone.
    writeManage();
    writeLines("to.txt", testsupport::matrixBoard());
    writeLines("who.txt", tripletBoard());
    const std::string board = readBytes("to.txt");
    const std::string who = readBytes("who.txt");
    expectFailure({"to.txt", "-q"},
                  "e25: to.txt is the board text being edited; the backup of who.txt would "
                  "replace it");
    EXPECT_EQ(readBytes("to.txt"), board);
    EXPECT_EQ(readBytes("who.txt"), who);
    EXPECT_TRUE(files("who*-*.*").empty());
}

TEST_F(DorvTest, SettingsFileThatCannotBeRead) {
    ASSERT_EQ(::mkdir("manage.txt", 0755), 0);
    expectFailure({}, "ifstream in( " + platform::currentDirectory() + "/manage.txt )");
    EXPECT_TRUE(isFolder("manage.txt"));
}

TEST_F(DorvTest, OddSettingsFilesGiveTheirOutcome) {
    writeLines("who.txt", tripletBoard());
    const std::string cases[] = {
        "",                                                 // empty: all defaults
        "who.txt\r\nexclude.txt\r\n99999999999\r\n",        // short, a huge number
        std::string(400, 'm') + "\r\nx.txt\r\n",            // a long first line ends it
        "who.txt\r\n\xff\xfe\x00\x01\r\n\x80\r\n\r\n\r\n",  // binary and empty lines
    };
    for (const std::string& settings : cases) {
        writeBytes("manage.txt", settings);
        expectSuccess({});
        EXPECT_EQ(readBytes("manage.txt"), settings);
    }
    writeBytes("manage.txt", std::string("who\0.txt\r\n", 10));
    EXPECT_EQ(dorv({}), 1);
    EXPECT_EQ(readBytes("error.txt").substr(0, 20), "e12: ifstream test( ");
}

TEST_F(DorvTest, AutomaticEditOfAMatrixBoard) {
    writeManage();
    writeLines("who.txt", matrixBoard());
    expectSuccess({});
    EXPECT_EQ(readBytes("to.txt"), crlf(text(matrixBoard()) + "\n"));
    EXPECT_EQ(readBytes("who.txt"), crlf(text({DRAW, "", dateLine(1), WINNER, "", ""})));
    EXPECT_NE(sortedTable().find(WINNER), std::string::npos);

    // With "-to-" (and preediting off) the matrix board is tabulated as it stands.
    writeLines("who.txt", matrixBoard());
    expectSuccess({"-to-", "-e-"});
    EXPECT_EQ(sortedTable(), "");
}

TEST_F(DorvTest, AutomaticEditWithOverwrite) {
    writeManage();
    writeLines("who.txt", matrixBoard());
    expectSuccess({"-o"});
    EXPECT_EQ(readBytes("to.txt"), crlf(text(matrixBoard()) + "\n"));
    // The sorted table replaced the edited board text.
    EXPECT_EQ(readBytes("who.txt").substr(0, 2), "8,");
    EXPECT_TRUE(files("who*.csv").empty());
}

TEST_F(DorvTest, AutomaticEditFailures) {
    writeManage();
    std::vector<std::string> noDraw = matrixBoard();
    noDraw[0] = "no draw";
    writeLines("who.txt", noDraw);
    const std::string before = readBytes("who.txt");
    expectFailure({}, "e29: TOO FEW GAPS");
    EXPECT_EQ(readBytes("who.txt"), before);
    EXPECT_TRUE(fileExists("to.txt"));

    ASSERT_TRUE(platform::deleteFile("to.txt"));
    writeLines("who.txt", matrixBoard());
    const std::string board = readBytes("who.txt");
    ASSERT_EQ(::mkdir("to.txt", 0755), 0);
    expectFailure({}, "e25: ofstream out( to.txt )");
    EXPECT_EQ(readBytes("who.txt"), board);
    EXPECT_EQ(files("who*"), std::vector<std::string>{"who.txt"});

    ASSERT_EQ(::rmdir("to.txt"), 0);
    writeLines("board.txt", matrixBoard());
    ASSERT_TRUE(platform::deleteFile("who.txt"));
    ASSERT_EQ(::mkdir("who.txt", 0755), 0);
    expectFailure({"board.txt"}, "e26: ofstream out( who.txt )");
    EXPECT_TRUE(isFolder("who.txt"));
}

TEST_F(DorvTest, PreeditRunAndTheExcludeFile) {
    // Settings line 2 names a list that excludes nothing.
    writeManage({{2, "words.txt"}});
    writeBytes("words.txt", "nothing\r\n");
    writeBytes("exclude.txt", "NG\r\n");
    writeLines("who.txt", {DRAW, dateLine(1), RUNNER, dateLine(2), "NG", OTHER});
    const std::pair<std::vector<std::string>, bool> cases[] = {
        {{"-to-"}, true},         // words.txt
        {{"-to-", "-e"}, false},  // exclude.txt
        {{"-to-", "who.txt", "exclude.txt"}, false},
        {{"-to-", "-e-"}, true},  // no Preedit run
        {{"-to-", "-p-", "-e"}, true},
    };
    for (const auto& [arguments, kept] : cases) {
        SCOPED_TRACE(arguments.back());
        expectSuccess(arguments);
        const std::string table = sortedTable();
        EXPECT_NE(table.find(RUNNER), std::string::npos);
        EXPECT_EQ(table.find(OTHER) != std::string::npos, kept);
    }
}

TEST_F(DorvTest, WordsThatShapeThePreeditRunAndTheTable) {
    writeManage();
    writeLines("who.txt", matrixBoard());
    // "-t": the Preedit run turns the matrix into a pick.
    expectSuccess({"-to-", "-t"});
    EXPECT_NE(sortedTable().find(WINNER), std::string::npos);

    // "-1-": the passes drop line 1, so the exclusion pass's output starts
    // with the first date line.
    writeLines("who.txt", tripletBoard());
    expectSuccess({"-to-", "-1-"});
    const std::vector<std::string> outputs = files("who?*-*.txt");
    ASSERT_EQ(outputs.size(), 2u);
    EXPECT_EQ(readBytes(outputs[0]).substr(0, 2), "1 ");

    // "-f": FREE written as "**"; "-i", "-w", "-d3" are accepted words.
    expectSuccess({"who.txt", "-f", "-i", "-w", "-d3", "-s-"});
    EXPECT_NE(sortedTable().find("01 06 11 /16 ** 21 /26 31 36 //"), std::string::npos);
}

}  // namespace
