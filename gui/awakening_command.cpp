/*
 * Runs the Awakening command. writePickFile has RandomNumber write the pick file beside the
 * settings file; drawPickLineNumber chooses a line from a clock-seeded generator; readPickLine
 * fetches it; makeAwakeningText builds the board text from it. runAwakening chains these steps and
 * stops at the first failure. The window's handler copies its members into an AwakeningWindow,
 * runs under the folder lock and copies the result and message back.
 */
#include "gui/awakening_command.h"

#include "board/error_file.h"
#include "board/settings.h"
#include "board/texts.h"
#include "gui/dorv_main.h"
#include "platform/folder_lock.h"
#include "platform/text_file.h"
#include "randomboard/consecutive.h"
#include "randomboard/prng.h"
#include "randomboard/random_number.h"

namespace {

// The longest line accepted is one byte short of the buffer.
constexpr std::size_t LONGEST_PICK_LINE = MAIN_BUFFER_SIZE - 1;

}  // namespace

bool writePickFile(const std::string& manageFile, AwakeningWindow& window) {
    // The settings file's name ends the path; a folder whose own name holds
    // "manage.txt" stays whole that way.
    const std::size_t at = manageFile.rfind(MANAGE_FILE_NAME);
    // With no "manage.txt" in it, the whole path is the folder. rfind takes the last occurrence,
    // so "/a/manage.txt.d/manage.txt" gives "/a/manage.txt.d/".
    const std::string directory = at == std::string::npos ? manageFile : manageFile.substr(0, at);
    const std::string path = directory + window.KIVUR_TEXT;

    RandomNumber rn(AWAKENING_SIZE_KB, 0, AWAKENING_IDLING, AWAKENING_PICKS, GENERATOR_MT, false,
                    true);
    std::string written = path;
    if (rn.createKivurText(written)) return true;
    window.lastError = userMessage("e44: rn->createKivurText( ") + path + window.CLOSE_TEXT;
    writeErrorFile(window.lastError);
    return false;
}

std::int32_t drawPickLineNumber(std::int32_t idling) {
    MT generator(clockSeed());
    // Each draw seeds a fresh generator, so the same clock gives the same line.
    for (std::int32_t i = 0; i < idling; ++i) generator.next();
    return uniformInteger(generator.next(), 1, AWAKENING_PICKS);
}

std::string readPickLine(AwakeningWindow& window, std::int32_t lineNumber) {
    // Pieces one byte longer than the buffer holds show a line too long for it.
    platform::LineReader file;
    if (!file.open(window.KIVUR_TEXT, platform::LineLimit::split, MAIN_BUFFER_SIZE + 1)) {
        window.lastError =
            userMessage("e45: ifstream file( ") + window.KIVUR_TEXT + window.CLOSE_TEXT;
        return std::string();
    }
    std::string line;
    bool found = false;
    for (std::int32_t read = 0; read < lineNumber; ++read) {
        // Every line up to the drawn one must fit. A long earlier line ends the reading even when
        // the drawn line is short.
        found = file.next(line) && line.size() <= LONGEST_PICK_LINE;
        if (!found) break;
    }
    if (found && !line.empty()) return line;
    window.lastError = userMessage("e45: file.getline(c, MAIN_BUFFER_SIZE): ") + window.KIVUR_TEXT +
                       window.CLOSE_TEXT;
    return std::string();
}

std::string pickRandomLine(AwakeningWindow& window, std::int32_t idling) {
    return readPickLine(window, drawPickLineNumber(idling));
}

bool runAwakening(const std::string& manageFile, AwakeningWindow& window) {
    if (!writePickFile(manageFile, window)) return false;
    const std::string line = pickRandomLine(window, AWAKENING_IDLING);
    // Writes whichever step's message is in lastError. writePickFile has already written its own
    // message.
    if (line.empty() || !makeAwakeningText(window, line, AWAKENING_LINES_PER_POST)) {
        writeErrorFile(window.lastError);
        return false;
    }
    return true;
}

void TForm1::Awakening1Click(vcl::TObject*) {
    AwakeningWindow steps;
    steps.TARVIK_TEXT = TARVIK_TEXT;
    steps.KIVUR_TEXT = KIVUR_TEXT;
    steps.CLOSE_TEXT = CLOSE_TEXT;
    steps.serialNames = serialNames;
    steps.resultFile = resultFile;
    steps.lastError = errorText;
    bool made = false;
    {
        // The lock is released before the board is shown.
        const platform::FolderLock lock(DORV_PROGRAM);
        made = runAwakening(manageFile, steps);
    }
    // Copied back even on failure, so the window keeps the message.
    resultFile = steps.resultFile;
    errorText = steps.lastError;
    if (!made) return;
    showFileName(resultFile);
    showTextFile(resultFile);
}
