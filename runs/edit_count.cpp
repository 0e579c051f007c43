#include "runs/edit_count.h"

#include "board/settings.h"
#include "passes/drafo.h"
#include "passes/exclude_text.h"
#include "platform/files.h"
#include "platform/text_file.h"
#include "runs/manage_settings.h"

namespace {

// True when `name` opens for reading; nothing is read.
bool opensForReading(const std::string& name) {
    platform::LineReader test;
    return test.open(name);
}

}  // namespace

EditCount::EditCount() : manageLines(manageDefaults()) {}

bool EditCount::configure(const std::string& manageFile, const std::string& whoFile,
                          const std::string& excludeFile, std::int32_t countMode, bool freeAsStars,
                          bool keepDrawLine, bool keepDateLines, bool preedit, bool serialNames,
                          bool tripletPass, bool overwrite) {
    this->manageFile = manageFile;
    static_cast<void>(readManageFile());
    // The settings record now holds the file's values; this run holds the caller's.
    this->whoFile = whoFile;
    this->excludeFile = excludeFile;
    this->countMode = countMode;
    this->freeAsStars = freeAsStars;
    this->keepDrawLine = keepDrawLine;
    this->keepDateLines = keepDateLines;
    this->preedit = preedit;
    this->serialNames = serialNames;
    this->tripletPass = tripletPass;
    this->overwrite = overwrite;
    static_cast<void>(ensureDrafoFile());
    if (this->countMode < 1 || this->countMode > 8) this->countMode = DEFAULT_COUNT_MODE;
    if (opensForReading(this->excludeFile)) return true;
    errorText = "e20: ifstream test( " + this->excludeFile + CLOSE_TEXT;
    // Writes the list only when no "exclude.txt" exists at all.
    if (this->excludeFile == EXCLUDE_TEXT) writeDefaultExclude();
    this->excludeFile = EXCLUDE_TEXT;
    return false;
}

bool EditCount::readManageFile() {
    ManageLines lines = manageLines;
    if (!readManageLines(manageFile, lines)) {
        errorText = "e19: ifstream in( " + manageFile + CLOSE_TEXT;
        return false;
    }
    manageLines = lines;
    manageLines[0] = manageFile;
    applyManageFile();
    return true;
}

void EditCount::applyManageFile() {
    static_cast<ManageSettings&>(*this) = manageSettings(manageLines);

    publishManageSettings(*this);
    DORV_CODE& shared = SharedSettings;
    shared.manageFile = manageFile;
    shared.csvRun = false;
    shared.resultFile = resultFile;
    shared.changed = true;
}

bool EditCount::ensureDrafoFile() {
    if (opensForReading(drafoFile)) return true;
    // Writes the table only when no "drafo.csv" exists at all.
    writeDefaultDrafo();
    return false;
}
