#include "runs/edit_count.h"

#include "board/settings.h"
#include "board/texts.h"
#include "passes/drafo.h"
#include "passes/exclude_text.h"
#include "platform/files.h"
#include "platform/text_file.h"

namespace {

// True when `name` opens for reading; nothing is read.
bool opensForReading(const std::string& name) {
    platform::LineReader test;
    return test.open(name);
}

}  // namespace

EditCount::EditCount() : manageLines(manageDefaults()) {}

bool EditCount::configure(const std::string& manageFile, const ManageSettings& chosen) {
    this->manageFile = manageFile;
    static_cast<void>(readManageFile());
    // The settings record now holds the file's values; this run holds the caller's.
    settings.whoFile = chosen.whoFile;
    settings.excludeFile = chosen.excludeFile;
    settings.countMode = chosen.countMode;
    settings.freeAsStars = chosen.freeAsStars;
    settings.keepDrawLine = chosen.keepDrawLine;
    settings.keepDateLines = chosen.keepDateLines;
    settings.preedit = chosen.preedit;
    settings.serialNames = chosen.serialNames;
    settings.tripletPass = chosen.tripletPass;
    settings.overwrite = chosen.overwrite;
    static_cast<void>(ensureDrafoFile());
    if (settings.countMode < 1 || settings.countMode > 8) settings.countMode = DEFAULT_COUNT_MODE;
    if (opensForReading(settings.excludeFile)) return true;
    // e19 and e20 end with the file name, without CLOSE_TEXT.
    errorText = userMessage("e20: ifstream test( ") + settings.excludeFile;
    // Writes the list only when no "exclude.txt" exists at all.
    if (settings.excludeFile == DEFAULT_EXCLUDE_FILE) writeDefaultExclude();
    settings.excludeFile = DEFAULT_EXCLUDE_FILE;
    return false;
}

bool EditCount::readManageFile() {
    const ManageFile read = readManageLines(manageFile, manageLines);
    if (!read.opened) {
        errorText = userMessage("e19: ifstream in( ") + read.path;
        return false;
    }
    manageLines = read.lines;
    applyManageFile();
    return true;
}

void EditCount::applyManageFile() {
    settings = manageSettings(manageLines);
    publishManageSettings(settings, SettingsSource::settingsFile);
    DORV_CODE& shared = SharedSettings;
    shared.manageFile = manageFile;
    shared.csvRun = false;
    shared.resultFile = resultFile;
}

bool EditCount::ensureDrafoFile() {
    if (opensForReading(drafoFile)) return true;
    // Writes the table only when no "drafo.csv" exists at all.
    writeDefaultDrafo();
    return false;
}
