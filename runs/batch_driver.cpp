#include "runs/batch_driver.h"

#include "board/dividing.h"
#include "board/error_file.h"
#include "board/numbered.h"
#include "board/settings.h"
#include "board/temporary_files.h"
#include "passes/table_csv.h"
#include "platform/files.h"
#include "platform/text_file.h"
#include "runs/count_runs.h"
#include "runs/edit_count.h"
#include "runs/listed_files.h"
#include "runs/manage_settings.h"
#include "runs/version_file.h"
#include "runs/who_file_edit.h"

namespace {

constexpr std::size_t TEST_BUFFER_SIZE = 256;

}  // namespace

bool BatchDriver::runCommandLine(const std::string& commandLine) {
    setStartValues();
    SharedSettings.csvRun = false;
    SharedSettings.twoLineWho = false;
    SharedSettings.showCursor = false;

    manageFile = manageFilePath(platform::currentDirectory());
    SharedSettings.manageFile = manageFile;

    // Only a missing settings file is made: one that exists but cannot be
    // read is the user's and is never replaced.
    if (!platform::fileExists(manageFile)) {
        if (writeManageLines(manageFile, manageLines)) return false;
        errorText = "ofstream out( " + manageFile + CLOSE_TEXT;
        return fail();
    }
    if (!readSettings()) {
        errorText = "ifstream in( " + manageFile + CLOSE_TEXT;
        return fail();
    }
    if (!applyWords(commandLine)) return false;
    if (removeTemporary) removeTemporaryFiles();
    if (!editBoardText()) return false;
    if (!checkBoardText()) return false;
    if (!writeCsvTable()) return false;
    publish();
    return !quitBeforeFinding;
}

void BatchDriver::setStartValues() {
    whoFile = "who.txt";
    excludeFile = DEFAULT_EXCLUDE_FILE;
    countMode = 2;
    freeAsStars = false;
    keepDrawLine = true;
    keepDateLines = false;
    preedit = true;
    csvRows = 5000;
    serialNames = true;
    tripletPass = false;
    overwrite = false;
    autoEditWho = true;
    cornerMode = 0;
    lineThirteenCorner = 0;
    csvLeft = 20;
    csvTop = 20;
    csvWidth = 800;
    csvHeight = 600;
    csvGeometryBox = true;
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
    if (!readManageLines(manageFile, manageLines)) return false;
    manageLines[0] = manageFile;
    static_cast<ManageSettings&>(*this) = manageSettings(manageLines);
    lineThirteenCorner = cornerMode;
    return true;
}

bool BatchDriver::applyWords(const std::string& commandLine) {
    Dividing words(commandLine);
    words.fillFields(commandLine);
    // Word 0 is the program's name.
    for (unsigned n = 1; n < static_cast<unsigned>(words.fieldCount); ++n) {
        const std::string word = words.fieldAt(n);
        if (word.empty()) break;
        if (word == "-e") {
            excludeFile = DEFAULT_EXCLUDE_FILE;
        } else if (word == "-f") {
            freeAsStars = true;
        } else if (word == "-i") {
            SharedSettings.twoLineWho = true;
        } else if (word == "-e-") {
            preedit = false;
        } else if (word == "-to-") {
            autoEditWho = false;
        } else if (word == "-p-") {
            preedit = false;
        } else if (word == "-r-") {
            removeTemporary = false;
        } else if (word == "-s-") {
            keepDateLines = true;
        } else if (word == "-o") {
            overwrite = true;
        } else if (word == "-q") {
            quitBeforeFinding = true;
        } else if (word == "-1-") {
            keepDrawLine = false;
        } else if (word == "-t") {
            tripletPass = true;
        } else if (word == "-V" || word == "-VC") {
            writeVersionFile(word == "-VC");
            return false;
        } else if (word == "-w") {
            SharedSettings.showCursor = true;
        } else {
            applyPlainWord(word);
        }
    }
    return true;
}

void BatchDriver::applyPlainWord(const std::string& word) {
    // The first plain word is the board text, even one that looks like a
    // corner-mode word.
    if (whoFilePending) {
        whoFile = word;
        whoFilePending = false;
        return;
    }
    if (word.find("-d") != std::string::npos) {
        const Numbered corner(word);
        cornerMode = corner.number();
        if (corner.prefix() == "-d") return;
        cornerMode = lineThirteenCorner;
    }
    excludeFile = word;
}

void BatchDriver::removeTemporaryFiles() {
    // Only a list written in this run is trusted, and the board text about to
    // be read is kept even when its name matches a temporary-file pattern.
    if (!listTemporaryFiles()) return;
    static_cast<void>(removeListedFiles({KEPT_BOARD_TEXT, KEPT_TABULATE_TEXT}, whoFile));
}

bool BatchDriver::editBoardText() {
    if (autoEditWho) {
        WhoFileEdit edit(whoFile);
        const bool edited =
            edit.editWhoFile(DRAFO_FILE, excludeFile, keepDrawLine, serialNames, overwrite);
        whoFile = edit.whoFile;
        errorText = edit.errorText;
        return edited || fail();
    }
    if (!preedit) return true;
    EditCount run;
    static_cast<void>(run.configure(manageFile, whoFile, excludeFile, countMode, freeAsStars,
                                    keepDrawLine, keepDateLines, preedit, serialNames, tripletPass,
                                    overwrite));
    if (!runPreedit(run)) {
        errorText = run.errorText;
        return fail();
    }
    whoFile = run.resultFile;
    return true;
}

bool BatchDriver::checkBoardText() {
    platform::LineReader test;
    if (!test.open(whoFile, platform::LineLimit::stop, TEST_BUFFER_SIZE)) {
        errorText = "e12: ifstream test( " + whoFile + CLOSE_TEXT;
        return fail();
    }
    if (!test.next(drawLine)) {
        errorText = "e13(Line-1): ifstream test( " + whoFile + CLOSE_TEXT;
        return fail();
    }
    if (!test.next(pickLine)) {
        errorText = "e14(Line-2): ifstream test( " + whoFile + CLOSE_TEXT;
        return fail();
    }
    return true;
}

bool BatchDriver::writeCsvTable() {
    TableCsv table(freeAsStars, serialNames, overwrite);
    if (!table.writeCsvTable(whoFile)) {
        errorText = table.errorText;
        return fail();
    }
    resultFile = table.outputFile;
    return true;
}

void BatchDriver::publish() {
    publishManageSettings(*this);
    DORV_CODE& shared = SharedSettings;
    shared.csvRun = csvRun;
    shared.changed = true;
    shared.pickLine = pickLine;
    shared.resultFile = resultFile;
    shared.drawLine = drawLine;
}

bool BatchDriver::fail() {
    writeErrorFile(errorText);
    failed = true;
    return false;
}
