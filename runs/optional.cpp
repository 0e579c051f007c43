/*
 * Optional holds the settings file's lines, the option file's lines and the values an option line
 * produces. parseOptionLine makes sure the settings file exists, reads it into manageLines and
 * converts those lines into settings. It then applies each word of the line on top and publishes
 * the result with the csv and quit flags. readOptionalLines is separate and only fills
 * optionLines.
 */
#include "runs/optional.h"

#include <cstdio>

#include "board/error_file.h"
#include "board/manage_settings.h"
#include "board/settings.h"
#include "board/texts.h"
#include "platform/files.h"
#include "platform/text_file.h"
#include "runs/option_words.h"

namespace {

// A line of 384 bytes does not fit and ends the option file's reading.
constexpr std::size_t OPTION_BUFFER_SIZE = 384;

}  // namespace

Optional::Optional(const std::string& manageFile) : Optional(manageFile, OPTIONAL_FILE) {}

// manageLines starts from the defaults, so a settings file that cannot be read leaves those values
// in use.
Optional::Optional(const std::string& manageFile, const std::string& optionalFile)
    : manageFile(manageFile), optionalFile(optionalFile), manageLines(manageDefaults()) {}

bool Optional::readManageFile() {
    const ManageFile read = readManageLines(manageFile, manageLines);
    if (!read.opened) {
        errorText = userMessage("ifstream in( ") + read.path + CLOSE_TEXT;
        writeErrorFile(errorText);
        return false;
    }
    manageLines = read.lines;
    return true;
}

OPTIONAL_CODE Optional::readOptionalLines() {
    platform::LineReader in;
    if (!in.open(optionalFile, platform::LineLimit::stop, OPTION_BUFFER_SIZE)) {
        errorText = userMessage("ifstream in( ") + optionalFile + CLOSE_TEXT;
        writeErrorFile(errorText);
        return optionLines;
    }
    std::string line;
    // Stops at the first line the file lacks; entries past it keep what they held.
    for (std::string& entry : optionLines.optional) {
        if (!in.next(line)) break;
        entry = line;
    }
    return optionLines;
}

void Optional::parseOptionLine(const std::string& line) {
    // Reset on every parse, so a flag from one line never carries into the next.
    csvRun = false;
    quitBeforeFinding = false;

    // Only a missing settings file is made: one that exists but cannot be
    // read is the user's and stays as it is.
    if (!platform::fileExists(manageFile)) {
        std::fprintf(stderr, userMessage("Producing %s\n"), manageFile.c_str());
        static_cast<void>(writeManageLines(manageFile, manageLines));
    }
    // A read failure is already written to "error.txt"; parsing goes on with the lines held.
    static_cast<void>(readManageFile());

    const ManageSettings fromFile = manageSettings(manageLines);
    settings = fromFile;
    bool whoFilePending = true;
    for (const std::string& word : optionWords(line)) {
        if (applySettingsWord(word, WordSource::optionLine, settings)) continue;
        if (word == "--csv" || word == "-a") {
            csvRun = true;
        } else if (word == "-q") {
            quitBeforeFinding = true;
        } else {
            applyPlainWord(word, WordSource::optionLine, fromFile, whoFilePending, settings);
        }
    }
    publishManageSettings(settings, SettingsSource::optionLine);
    SharedSettings.csvRun = csvRun;
    SharedSettings.quitBeforeFinding = quitBeforeFinding;
}
