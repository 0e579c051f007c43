/*
 * Runs the batch steps in a fixed order, each one returning false to stop the run. A failure goes
 * through fail, which writes errorText to "error.txt" and sets `failed`; creating the settings
 * file, "-V" or "-VC", and "-q" stop with false without a failure. The shared settings record gets
 * the settings-file path and three cleared flags at the start, and everything else only in
 * publish, after every check has passed.
 */
#include "runs/batch_driver.h"

#include "board/error_file.h"
#include "board/manage_settings.h"
#include "board/settings.h"
#include "board/temporary_files.h"
#include "board/texts.h"
#include "passes/table_csv.h"
#include "platform/files.h"
#include "platform/memory.h"
#include "platform/text_file.h"
#include "runs/count_runs.h"
#include "runs/edit_count.h"
#include "runs/option_words.h"
#include "runs/version_file.h"
#include "runs/who_file_edit.h"

namespace {

constexpr std::size_t TEST_BUFFER_SIZE = 256;

}  // namespace

bool BatchDriver::runCommandLine(const std::string& commandLine) {
    return run(optionWords(commandLine));
}

bool BatchDriver::runCommandLine(const std::vector<std::string>& arguments) {
    return run(optionWords(arguments));
}

bool BatchDriver::run(const std::vector<std::string>& words) {
    platform::giveBackLargeBlocks();
    // Every field is reset first, so one driver can run more than once.
    setStartValues();
    // Cleared before the words are read, since only "-i" and "-w" set the second and third.
    SharedSettings.csvRun = false;
    SharedSettings.twoLineWho = false;
    SharedSettings.showCursor = false;

    manageFile = manageFilePath(platform::currentDirectory());
    SharedSettings.manageFile = manageFile;

    // Only a missing settings file is made: one that exists but cannot be
    // read is the user's and is never replaced.
    if (!platform::fileExists(manageFile)) {
        // A settings file written successfully also ends the run, with false and no failure,
        // before any word is looked at.
        if (writeManageLines(manageFile, manageLines)) return false;
        errorText = userMessage("ofstream out( ") + manageFile + CLOSE_TEXT;
        return fail();
    }
    if (!readSettings()) {
        errorText = userMessage("ifstream in( ") + manageFile + CLOSE_TEXT;
        return fail();
    }
    // False only at "-V" or "-VC", which is not a failure.
    if (!applyWords(words)) return false;
    // The board text about to be read is kept even when its name matches.
    if (removeTemporary) removeTemporaryFiles(settings.whoFile);
    if (!editBoardText()) return false;
    if (!checkBoardText()) return false;
    if (!writeCsvTable()) return false;
    publish();
    // With "-q" every step has run and been published, yet the window is not to be opened.
    return !quitBeforeFinding;
}

void BatchDriver::setStartValues() {
    settings = ManageSettings{};
    csvRun = false;
    quitBeforeFinding = false;
    removeTemporary = true;
    whoFilePending = true;
    manageFile.clear();
    manageLines = manageDefaults();
    drawLine.clear();
    pickLine.clear();
    resultFile.clear();
    errorText.clear();
    failed = false;
}

bool BatchDriver::readSettings() {
    const ManageFile read = readManageLines(manageFile, manageLines);
    if (!read.opened) return false;
    manageLines = read.lines;
    settings = manageSettings(manageLines);
    return true;
}

bool BatchDriver::applyWords(const std::vector<std::string>& words) {
    // A copy taken before any word, so plain words are compared with the settings file's values
    // and not with those of earlier words.
    const ManageSettings fromFile = settings;
    for (const std::string& word : words) {
        // Settings words come first; only the words it does not take reach the list below.
        if (applySettingsWord(word, WordSource::commandLine, settings)) continue;
        if (word == "-i") {
            SharedSettings.twoLineWho = true;
        } else if (word == "-r-") {
            removeTemporary = false;
        } else if (word == "-q") {
            quitBeforeFinding = true;
        } else if (word == "-V" || word == "-VC") {
            writeVersionFile(word == "-VC");
            return false;
        } else if (word == "-w") {
            SharedSettings.showCursor = true;
        } else {
            // The first plain word names the board while whoFilePending is set, even one that
            // looks like an option, such as "-d3".
            applyPlainWord(word, WordSource::commandLine, fromFile, whoFilePending, settings);
        }
    }
    return true;
}

bool BatchDriver::editBoardText() {
    // The automatic edit takes precedence, and Preedit is then not run; the board name becomes the
    // edit's output even when the edit fails.
    if (settings.autoEditWho) {
        WhoFileEdit edit(settings.whoFile);
        const bool edited = edit.editWhoFile(settings.excludeFile, passOptions(settings));
        settings.whoFile = edit.whoFile;
        errorText = edit.errorText;
        // fail runs only when the edit did not succeed.
        return edited || fail();
    }
    if (!settings.preedit) return true;
    EditCount run;
    // The result of configure is not used; runPreedit alone decides whether the run goes on.
    static_cast<void>(run.configure(manageFile, settings));
    if (!runPreedit(run)) {
        errorText = run.errorText;
        return fail();
    }
    settings.whoFile = run.resultFile;
    return true;
}

bool BatchDriver::checkBoardText() {
    platform::LineReader test;
    // The first two lines are the draw line and the pick line; both are kept and published for the
    // window.
    if (!test.open(settings.whoFile, platform::LineLimit::stop, TEST_BUFFER_SIZE)) {
        errorText = userMessage("e12: ifstream test( ") + settings.whoFile + CLOSE_TEXT;
        return fail();
    }
    if (!test.next(drawLine)) {
        errorText = userMessage("e13(Line-1): ifstream test( ") + settings.whoFile + CLOSE_TEXT;
        return fail();
    }
    if (!test.next(pickLine)) {
        errorText = userMessage("e14(Line-2): ifstream test( ") + settings.whoFile + CLOSE_TEXT;
        return fail();
    }
    return true;
}

bool BatchDriver::writeCsvTable() {
    TableCsv table(passOptions(settings));
    if (!table.writeCsvTable(settings.whoFile)) {
        errorText = table.errorText;
        return fail();
    }
    resultFile = table.outputFile;
    return true;
}

void BatchDriver::publish() {
    // The settings go out first; the run's own fields are written over them afterwards.
    publishManageSettings(settings, SettingsSource::settingsFile);
    DORV_CODE& shared = SharedSettings;
    shared.csvRun = csvRun;
    shared.pickLine = pickLine;
    shared.resultFile = resultFile;
    shared.drawLine = drawLine;
}

bool BatchDriver::fail() {
    writeErrorFile(errorText);
    failed = true;
    return false;
}
