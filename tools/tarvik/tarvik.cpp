#include "tools/tarvik/tarvik.h"

#include <cstdio>
#include <iterator>
#include <string_view>

#include "board/numbered.h"
#include "board/temporary_files.h"
#include "board/time_name.h"
#include "board/usage_text.h"
#include "platform/files.h"
#include "platform/folder_lock.h"
#include "platform/text_file.h"
#include "randomboard/consecutive.h"
#include "tools/tarvik/tarvik_consecutive.h"

namespace tarvik {

namespace {

constexpr const char* BUILD_TAG = "linux";
constexpr double VERSION = 1.07;

// A row of a matrix is known by the first two characters of its first number.
constexpr std::string_view FIRST_ROWS = "01 02 03 04 05 ";
constexpr std::string_view SECOND_ROWS = "16 17 18 19 20 ";
constexpr std::string_view THIRD_ROWS = "26 27 28 29 30 ";

// One message line on standard error.
void message(const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fputc('\n', stderr);
}

}  // namespace

const std::vector<std::string> TEMPORARY_PATTERNS = {
    "err*.txt", "cmb*.txt", "tab*.txt", "unq*.txt", "who*.txt", "*.new~", "", "",
};

Settings readWords(const std::vector<std::string>& words) {
    Settings settings;
    for (const std::string& word : words) {
        if (word == "-m") {
            settings.matrixMode = true;
        } else if (word == "-r-") {
            settings.removeTemporary = false;
        } else if (word == "-l") {
            settings.serialNames = true;
        } else if (word == "-VC") {
            settings.usage = Usage::withComments;
            break;
        } else if (word == "-V") {
            settings.usage = Usage::plain;
            break;
        } else if (!takeOptionNumber(word, "-w", DEFAULT_LINE_COUNT, settings.lineCount)) {
            // A plain word, or one that holds "-w" with other text: the input.
            settings.inputName = word;
        }
    }
    return settings;
}

void printUsage(bool withComments) {
    static constexpr UsageLine USAGE_LINES[] = {
        {"tarvik             ", "Read who.txt "},
        {"tarvik -l          ", "serial number "},
        {"tarvik -m          ", "Ensure the integrity of each 3 x 3 matrix. "},
        {"tarvik -r-         ", "Do not remove temporary files. "},
        {"tarvik -V          ", "version "},
        {"tarvik -VC         ", "version with comments "},
        {"tarvik -w30        ", "Add a date line whenever 30 lines appear. "},
        {"tarvik file_name   ", "Read file_name. "},
    };
    char version[64];
    std::snprintf(version, sizeof version, "tarvik %s Version %g", BUILD_TAG, VERSION);
    printUsageText(version, USAGE_LINES, withComments);
}

bool listTemporaryFiles() { return ::listTemporaryFiles(TEMPORARY_PATTERNS); }

void removeTemporaryFiles(const std::string& inputName) {
    ::removeTemporaryFiles(TEMPORARY_PATTERNS, inputName);
}

bool MatrixTest::endsMatrix(std::string_view line) {
    // The pair is taken as if "41" followed the line: "41" without a digit,
    // the digit and "4" when the line ends with its first digit.
    std::string pair = "41";
    const std::size_t at = line.find_first_of("0123456789");
    if (at != std::string_view::npos) {
        pair[0] = line[at];
        pair[1] = at + 1 < line.size() ? line[at + 1] : '4';
    }
    switch (matrixState) {
        case 0:
            if (FIRST_ROWS.find(pair) != std::string_view::npos) matrixState = 1;
            return false;
        case 1:
            matrixState = SECOND_ROWS.find(pair) != std::string_view::npos ? 2 : 0;
            return false;
        default:
            matrixState = 0;
            return THIRD_ROWS.find(pair) != std::string_view::npos;
    }
}

int runTarvik(const std::vector<std::string>& words) {
    const Settings settings = readWords(words);
    if (settings.usage != Usage::none) {
        printUsage(settings.usage == Usage::withComments);
        return 1;
    }
    // One run at a time in a folder, for the whole run: a dorv start would
    // otherwise remove the output being written.
    const platform::FolderLock lock("tarvik");
    if (settings.removeTemporary) removeTemporaryFiles(settings.inputName);

    const std::string templateName(TEMPLATE_FILE);
    std::string line;
    {
        platform::LineReader templateText;
        if (!templateText.open(templateName, platform::LineLimit::split, MAIN_BUFFER_SIZE)) {
            message(templateName);
            return 1;
        }
        if (!templateText.next(line)) {
            message("tarvikt_text.getline(c, MAIN_BUFFER_SIZE): " + templateName);
            return 1;
        }
    }
    TarvikConsecutive lineType(line);
    if (lineType.dateLine() <= 0) {
        message(line);
        message("lineType->dateLine(): r <= 0");
        return 1;
    }
    const std::string startStatus = lineType.statusText();

    TimeName timeName(".txt");
    timeName.loadSerial();
    std::string outputName = timeName.makeName(settings.serialNames);
    // Never write over the input: the same time name again takes a serial number.
    while (platform::sameFile(outputName, settings.inputName))
        outputName = timeName.makeName(false);

    platform::TextWriter output;
    if (!output.open(outputName)) {
        message(outputName);
        return 1;
    }
    std::fputs(outputName.c_str(), stdout);
    std::fputc('\n', stdout);
    output.writeLine(lineType.nextHeader());

    platform::LineReader input;
    if (!input.open(settings.inputName, platform::LineLimit::split, MAIN_BUFFER_SIZE)) {
        message(settings.inputName);
        // A failed run leaves no partial output behind.
        output.close();
        platform::deleteFile(outputName);
        return 1;
    }
    // 64 bits: in matrix mode a block can outgrow any int32 line count.
    std::int64_t copied = 0;
    std::string_view piece;  // read in place: written before the next read
    MatrixTest matrix;
    while (output.ok() && input.next(piece)) {
        output.writeLine(piece);
        ++copied;
        if (copied >= settings.lineCount && (!settings.matrixMode || matrix.endsMatrix(piece))) {
            output.writeLine("");
            output.writeLine(lineType.nextHeader());
            copied = 0;
        }
    }
    input.close();

    const bool written = output.close();
    const std::string endStatus = lineType.statusText();
    if (!written) {
        message(outputName);
        platform::deleteFile(outputName);
    }
    if (endStatus != startStatus) message(endStatus);
    return written && endStatus == startStatus ? 0 : 1;
}

}  // namespace tarvik
