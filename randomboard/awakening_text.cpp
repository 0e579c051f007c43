/*
 * Writes one board text. It reads the first line of TARVIK_TEXT as the template and lets
 * Consecutive take it apart. It then makes a time name for the board and writes the draw, an empty
 * line and the first generated date line. After that it copies the pick file in posts of
 * linesPerPost lines, each post followed by an empty line and the next date line. Failures before
 * the name is made leave resultFile untouched, while later ones leave a partial board under that
 * name. Every return sets window.lastError, and a status that changed during generation also goes
 * to the error file.
 */
#include "randomboard/awakening_text.h"

#include "board/error_file.h"
#include "board/texts.h"
#include "board/time_name.h"
#include "platform/text_file.h"

namespace {

// The longest line the line buffer holds.
constexpr std::size_t LONGEST_LINE = MAIN_BUFFER_SIZE - 1;

}  // namespace

bool makeAwakeningText(AwakeningWindow& window, std::string line, std::int32_t linesPerPost) {
    std::string templateLine;
    {
        // With LineLimit::stop, a template line longer than the buffer makes next fail, so it
        // gives the same e41 as an empty file. The reader lives only in this block.
        platform::LineReader in;
        if (!in.open(window.TARVIK_TEXT, platform::LineLimit::stop, MAIN_BUFFER_SIZE)) {
            window.lastError = userMessage("e39: ifstream tarvikt_text( ") + window.TARVIK_TEXT +
                               window.CLOSE_TEXT;
            return false;
        }
        if (!in.next(templateLine)) {
            window.lastError = userMessage("e41: tarvikt_text.getline(c, MAIN_BUFFER_SIZE): ");
            return false;
        }
    }

    Consecutive lineType(templateLine);
    // The marker form returns 9 and passes, so every header is then the template line unchanged. A
    // date at position 0 returns 0 and is refused here even though Consecutive took it apart.
    if (lineType.dateLine() <= 0) {
        window.lastError = userMessage("e40: lineType->dateLine(): r <= 0");
        return false;
    }
    // The status right after recognition; a different status after copying means generation added
    // a message.
    const std::string before = lineType.statusText();

    TimeName timeName(".txt");
    timeName.loadSerial();
    // resultFile is set before the open, so an e42 failure still names the board it tried to
    // create.
    window.resultFile = timeName.makeName(window.serialNames);
    // Built once because both a failed open and a failed close report it.
    const std::string writeError =
        userMessage("e42: ofstream text( ") + window.resultFile + window.CLOSE_TEXT;

    platform::TextWriter text;
    if (!text.open(window.resultFile)) {
        window.lastError = writeError;
        return false;
    }
    // These three lines stay on disk even when the pick file then fails to open.
    text.write(line + "\n\n" + lineType.nextHeader() + "\n");

    // Read in pieces one byte longer than the buffer holds, so that a line
    // too long for it shows instead of ending the copy as if the file ended.
    platform::LineReader file;
    if (!file.open(window.KIVUR_TEXT, platform::LineLimit::split, MAIN_BUFFER_SIZE + 1)) {
        window.lastError =
            userMessage("e43: ifstream file( ") + window.KIVUR_TEXT + window.CLOSE_TEXT;
        return false;
    }
    window.lastError = before;
    std::int32_t count = 0;
    bool lineTooLong = false;
    std::string pick;
    while (file.next(pick)) {
        // The board keeps the picks copied so far; the failure is reported only after the writer
        // is closed.
        if (pick.size() > LONGEST_LINE) {
            lineTooLong = true;
            break;
        }
        text.write(pick + "\n");
        ++count;
        // With a value of 0 or below, count is already 1 here, so every line makes a post, as with
        // 1. When the picks fill the last post exactly (0 picks included), the board ends on a
        // date line with no picks after it.
        if (count >= linesPerPost) {
            text.write("\n" + lineType.nextHeader() + "\n");
            count = 0;
        }
    }
    file.close();
    window.lastError = lineType.statusText();

    // Checked before the over-long line and the status, so a write error hides both.
    if (!text.close()) {
        window.lastError = writeError;
        return false;
    }
    if (lineTooLong) {
        window.lastError = userMessage("e43: file.getline(c, MAIN_BUFFER_SIZE): ") +
                           window.KIVUR_TEXT + window.CLOSE_TEXT;
        return false;
    }
    // For example, the seventh generated date line getting no new ID adds a message. The board is
    // then whole but the run fails.
    if (window.lastError != before) {
        writeErrorFile(window.lastError);
        return false;
    }
    return true;
}
