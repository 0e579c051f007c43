/*
 * Drives WhoFileEdit::editWhoFile in a fresh temporary directory through each of its outcomes: a
 * board without a matrix, a matrix board copied back into "who.txt" with and without overwrite, a
 * board under another name, a board that is "to.txt" itself, and failures to read or write at each
 * step. Boards are written with writeLines, so they have CR LF ends on disk, and every check
 * compares raw bytes. Pass outputs are counted by the pattern "who?*-*.txt", which needs a dash
 * and so leaves "who.txt" out.
 */
#include "runs/who_file_edit.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/files.h"
#include "testsupport/fixtures.h"
#include "testsupport/unprivileged.h"

namespace {

using platform::fileExists;
using testsupport::crlf;
using testsupport::dateLine;
using testsupport::DRAW;
using testsupport::files;
using testsupport::matrixBoard;
using testsupport::readBytes;
using testsupport::text;
using testsupport::WINNER;
using testsupport::writeBytes;
using testsupport::writeLines;

class WhoFileEditTest : public testsupport::TempDirTest {
  protected:
    // Every case uses the same options and only `overwrite` varies; no case here writes
    // "exclude.txt".
    bool edit(WhoFileEdit& whoEdit, bool overwrite = false) {
        return whoEdit.editWhoFile(
            "exclude.txt", {.keepDrawLine = true, .serialNames = true, .overwrite = overwrite});
    }
    // The board text after the edit of matrixBoard(): the draw and the triplet.
    static std::string editedLines() { return text({DRAW, "", dateLine(1), WINNER, ""}); }
};

// A triplet board gives the detector no matrix, so editWhoFile returns true before the backup: no
// "to.txt", whoFile unchanged, the bytes untouched.
TEST_F(WhoFileEditTest, ABoardWithoutAMatrixIsLeftAlone) {
    writeLines("who.txt", testsupport::tripletBoard());
    const std::string before = readBytes("who.txt");
    WhoFileEdit whoEdit("who.txt");
    EXPECT_TRUE(edit(whoEdit));
    EXPECT_EQ(whoEdit.whoFile, "who.txt");
    EXPECT_FALSE(fileExists("to.txt"));
    EXPECT_EQ(readBytes("who.txt"), before);

    // A board that does not exist takes the same early return and also keeps its name in whoFile.
    WhoFileEdit missing("none.txt");
    EXPECT_TRUE(edit(missing));
    EXPECT_EQ(missing.whoFile, "none.txt");
}

TEST_F(WhoFileEditTest, EditsAMatrixBoardIntoWhoTxt) {
    writeLines("who.txt", matrixBoard());
    WhoFileEdit whoEdit("who.txt");
    ASSERT_TRUE(edit(whoEdit)) << whoEdit.errorText;
    // Three passes, three new files; the last one is copied back.
    const std::vector<std::string> outputs = files("who?*-*.txt");
    // One output per pass of the chain; whoFile is set to the chain's last output.
    ASSERT_EQ(outputs.size(), 3u);
    EXPECT_NE(whoEdit.whoFile, "who.txt");
    // The copy back appends one empty line, hence the extra CR LF over the last output.
    EXPECT_EQ(readBytes("who.txt"), readBytes(whoEdit.whoFile) + "\r\n");
    EXPECT_EQ(readBytes("who.txt"), crlf(editedLines() + "\n"));
    // The backup holds the board as it was, plus the same appended empty line.
    EXPECT_EQ(readBytes("to.txt"), crlf(text(matrixBoard()) + "\n"));
}

// With overwrite the passes leave no numbered output and whoFile still names "who.txt", so the
// copy back reads the whole file into memory before replacing it.
TEST_F(WhoFileEditTest, OverwriteWorksOnWhoTxtItself) {
    writeLines("who.txt", matrixBoard());
    WhoFileEdit whoEdit("who.txt");
    ASSERT_TRUE(edit(whoEdit, true)) << whoEdit.errorText;
    EXPECT_EQ(whoEdit.whoFile, "who.txt");
    EXPECT_EQ(files("who*"), std::vector<std::string>{"who.txt"});
    EXPECT_EQ(readBytes("who.txt"), crlf(editedLines() + "\n"));
    EXPECT_EQ(readBytes("to.txt"), crlf(text(matrixBoard()) + "\n"));
}

TEST_F(WhoFileEditTest, ANamedBoardReplacesWhoTxt) {
    writeLines("board.txt", matrixBoard());
    WhoFileEdit noWho("board.txt");
    ASSERT_TRUE(edit(noWho));
    // The backup's failed open is let pass because no "who.txt" exists, yet its e25 message stays
    // in errorText although the result is true.
    EXPECT_EQ(noWho.errorText, "e25: ifstream in( who.txt )");
    EXPECT_FALSE(fileExists("to.txt"));
    EXPECT_EQ(readBytes("who.txt"), crlf(editedLines() + "\n"));

    // Now a "who.txt" exists, so it is kept in "to.txt" with the one empty line added: "old"
    // becomes "old\r\n\r\n".
    writeLines("who.txt", {"old"});
    WhoFileEdit withWho("board.txt");
    ASSERT_TRUE(edit(withWho));
    EXPECT_EQ(readBytes("to.txt"), "old\r\n\r\n");
    EXPECT_EQ(readBytes("who.txt"), crlf(editedLines() + "\n"));
}

// "./to.txt" spells the same file differently; platform::sameFile has to catch every spelling
// before anything is written.
TEST_F(WhoFileEditTest, TheBackupNeverReplacesTheBoardBeingEdited) {
    // "to.txt" named as itself, through a hard link and through a symbolic link.
    for (const char* name : {"to.txt", "hard.txt", "soft.txt", "./to.txt"}) {
        for (bool overwrite : {false, true}) {
            SCOPED_TRACE(std::string(name) + (overwrite ? " -o" : ""));
            writeLines("to.txt", matrixBoard());
            writeLines("who.txt", testsupport::tripletBoard());
            ::unlink("hard.txt");
            ::unlink("soft.txt");
            // Both links are removed and made again each round, since link and symlink fail on a
            // name that exists.
            ASSERT_EQ(::link("to.txt", "hard.txt"), 0);
            ASSERT_EQ(::symlink("to.txt", "soft.txt"), 0);
            const std::string board = readBytes("to.txt");
            const std::string who = readBytes("who.txt");

            WhoFileEdit whoEdit(name);
            EXPECT_FALSE(edit(whoEdit, overwrite));
            EXPECT_EQ(whoEdit.errorText,
                      "e25: to.txt is the board text being edited; the backup of who.txt would "
                      "replace it");
            // whoFile keeps the name as given: the check returns before the chain's output name is
            // assigned.
            EXPECT_EQ(whoEdit.whoFile, name);
            EXPECT_EQ(readBytes("to.txt"), board);
            EXPECT_EQ(readBytes("who.txt"), who);
            EXPECT_TRUE(files("who?*-*.txt").empty());
        }
    }
}

// The matrix is found and the backup made, but a later pass fails: "who.txt" keeps its bytes, two
// outputs remain, and whoFile names the last one listed, since it is assigned before the result is
// checked.
TEST_F(WhoFileEditTest, AFailingPassStopsTheEdit) {
    // Line 1 is no draw, but the matrix's card passes the layout test.
    std::vector<std::string> board = matrixBoard();
    board[0] = "no draw";
    writeLines("who.txt", board);
    const std::string before = readBytes("who.txt");
    WhoFileEdit whoEdit("who.txt");
    EXPECT_FALSE(edit(whoEdit));
    EXPECT_EQ(whoEdit.errorText, "e29: TOO FEW GAPS");
    EXPECT_EQ(readBytes("who.txt"), before);
    EXPECT_TRUE(fileExists("to.txt"));
    EXPECT_EQ(files("who?*-*.txt").size(), 2u);
    EXPECT_EQ(whoEdit.whoFile, files("who?*-*.txt").back());
}

// A folder named "to.txt" cannot be replaced, so the backup sets writeFailed and the edit stops
// with the write message before any pass.
TEST_F(WhoFileEditTest, ABackupThatCannotBeWrittenStopsBeforeAnyPass) {
    writeLines("who.txt", matrixBoard());
    const std::string before = readBytes("who.txt");
    ASSERT_EQ(::mkdir("to.txt", 0755), 0);
    WhoFileEdit whoEdit("who.txt");
    EXPECT_FALSE(edit(whoEdit));
    EXPECT_EQ(whoEdit.errorText, "e25: ofstream out( to.txt )");
    EXPECT_EQ(readBytes("who.txt"), before);
    EXPECT_TRUE(files("who?*-*.txt").empty());
}

// "who.txt" exists as a file but cannot be opened, so the failed backup stops the edit instead of
// letting the copy back replace the user's board.
TEST_F(WhoFileEditTest, AWhoTxtThatCannotBeReadStopsBeforeAnyPass) {
    writeLines("board.txt", matrixBoard());
    writeBytes("who.txt", "the user's own board\r\n");
    ASSERT_EQ(::chmod("who.txt", 0), 0);
    // Only an unprivileged user meets a file it cannot read: as root the edit
    // runs in a child that has given its rights up.
    ASSERT_EQ(::chmod(".", 0777), 0);
    EXPECT_TRUE(testsupport::passesUnprivileged([&] {
        WhoFileEdit whoEdit("board.txt");
        const bool edited = edit(whoEdit);
        return !edited && whoEdit.errorText == "e25: ifstream in( who.txt )";
    }));
    EXPECT_EQ(readBytes("who.txt"), "the user's own board\r\n");
    EXPECT_TRUE(files("who?*-*.txt").empty());
}

// The folder holds no board to keep, so the passes run; the copy back cannot replace it, and the
// set writeFailed makes the result false.
TEST_F(WhoFileEditTest, ACopyBackThatCannotBeWrittenFails) {
    writeLines("board.txt", matrixBoard());
    ASSERT_EQ(::mkdir("who.txt", 0755), 0);
    WhoFileEdit whoEdit("board.txt");
    EXPECT_FALSE(edit(whoEdit));
    EXPECT_EQ(whoEdit.errorText, "e26: ofstream out( who.txt )");
    EXPECT_TRUE(platform::isFolder("who.txt"));
}

// copyLines ends every line with CR LF, whatever end it had, and adds one empty line: an empty
// file becomes "\r\n", and "a\n" plus the long line plus "\r\nb" gives each line CR LF and one
// more. A 5000-byte line comes through whole.
TEST_F(WhoFileEditTest, CopiesAddOneEmptyLineAndKeepLinesOfAnyLength) {
    WhoFileEdit whoEdit("who.txt");
    writeBytes("who.txt", "");
    ASSERT_TRUE(whoEdit.backupWhoFile());
    EXPECT_EQ(readBytes("to.txt"), "\r\n");

    const std::string longLine(5000, 'x');
    writeBytes("in.txt", "a\n" + longLine + "\r\nb");
    ASSERT_TRUE(whoEdit.copyToWhoFile("in.txt"));
    EXPECT_EQ(readBytes("who.txt"), "a\r\n" + longLine + "\r\nb\r\n\r\n");

    // A source that cannot be opened fails before any write: writeFailed stays false and "who.txt"
    // keeps its earlier bytes.
    EXPECT_FALSE(whoEdit.copyToWhoFile("none.txt"));
    EXPECT_EQ(whoEdit.errorText, "e26: ifstream in( none.txt )");
    EXPECT_FALSE(whoEdit.writeFailed);
    EXPECT_EQ(readBytes("who.txt"), "a\r\n" + longLine + "\r\nb\r\n\r\n");
}

}  // namespace
