#include "runs/optional.h"

#include <cstdio>

#include "board/dividing.h"
#include "board/error_file.h"
#include "board/numbered.h"
#include "board/settings.h"
#include "platform/files.h"
#include "platform/text_file.h"
#include "runs/manage_settings.h"

namespace {

constexpr std::size_t OPTION_BUFFER_SIZE = 384;

bool contains(const std::string& word, const char* part) {
    return word.find(part) != std::string::npos;
}

}  // namespace

Optional::Optional(const std::string& manageFile) : Optional(manageFile, OPTIONAL_TEXT) {}

Optional::Optional(const std::string& manageFile, const std::string& optionalFile)
    : manageFile(manageFile), optionalFile(optionalFile), manageLines(manageDefaults()) {}

bool Optional::readManageFile() {
    ManageLines lines = manageLines;
    if (!readManageLines(manageFile, lines)) {
        errorText = "ifstream in( " + manageFile + CLOSE_TEXT;
        writeErrorFile(errorText);
        return false;
    }
    manageLines = lines;
    manageLines[0] = manageFile;
    return true;
}

OPTIONAL_CODE Optional::readOptionalLines() {
    platform::LineReader in;
    if (!in.open(optionalFile, platform::LineLimit::stop, OPTION_BUFFER_SIZE)) {
        errorText = "ifstream in( " + optionalFile + CLOSE_TEXT;
        writeErrorFile(errorText);
        return optionLines;
    }
    std::string line;
    for (std::string& entry : optionLines.optional) {
        if (!in.next(line)) break;
        entry = line;
    }
    return optionLines;
}

void Optional::parseOptionLine(const std::string& line) {
    csvRun = false;
    quitBeforeFinding = false;
    bool whoFileNamed = false;

    // Only a missing settings file is made: one that exists but cannot be
    // read is the user's and stays as it is.
    if (!platform::fileExists(manageFile)) {
        std::fprintf(stderr, "Producing %s\n", manageFile.c_str());
        static_cast<void>(writeManageLines(manageFile, manageLines));
    }
    static_cast<void>(readManageFile());

    // Lines 14 to 17 (the CSV dialog's geometry) are read but not published.
    static_cast<ManageSettings&>(*this) = manageSettings(manageLines);
    const std::int32_t manageCountMode = countMode;
    const std::int32_t manageCornerMode = cornerMode;

    Dividing words(line);
    words.fillFields(line);
    for (unsigned n = 1; n < static_cast<unsigned>(words.fieldCount); ++n) {
        const std::string word = words.fieldAt(n);
        if (word.empty()) break;
        if (word == "--csv") {
            csvRun = true;
        } else if (word == "-e") {
            excludeFile = EXCLUDE_TEXT;
        } else if (word == "-f") {
            freeAsStars = true;
        } else if (word == "-e-" || word == "-p-") {
            preedit = false;
        } else if (word == "-s-") {
            keepDateLines = true;
        } else if (word == "-o") {
            overwrite = true;
        } else if (word == "-q") {
            quitBeforeFinding = true;
        } else if (word == "-1-") {
            keepDrawLine = false;
        } else if (word == "-a") {
            csvRun = true;
        } else if (word == "-t") {
            tripletPass = true;
        } else if (!whoFileNamed) {
            whoFile = word;
            whoFileNamed = true;
        } else {
            if (contains(word, "-c")) {
                const Numbered count(word);
                countMode = count.number();
                if (count.prefix() == "-c") continue;
                countMode = manageCountMode;
            }
            if (contains(word, "-d")) {
                const Numbered corner(word);
                cornerMode = corner.number();
                if (corner.prefix() == "-d") continue;
                cornerMode = manageCornerMode;
            }
            excludeFile = word;
        }
    }
    DORV_CODE& shared = SharedSettings;
    shared.freeAsStars = freeAsStars;
    shared.csvGeometryBox = csvGeometryBox;
    shared.csvRun = csvRun;
    shared.whoFile = whoFile;
    shared.keepDrawLine = keepDrawLine;
    shared.countMode = countMode;
    shared.excludeFile = excludeFile;
    shared.keepDateLines = keepDateLines;
    shared.changed = true;
    shared.preedit = preedit;
    shared.quitBeforeFinding = quitBeforeFinding;
    shared.csvRows = csvRows;
    shared.serialNames = serialNames;
    shared.tripletPass = tripletPass;
    shared.autoEditWho = autoEditWho;
    shared.cornerMode = cornerMode;
    shared.overwrite = overwrite;
}
