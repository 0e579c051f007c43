#include "passes/board_pass.h"

#include <cstdio>

#include "board/date_followed.h"
#include "board/time_name.h"
#include "platform/files.h"

BoardPass::BoardPass(bool serialNames, bool overwrite, const char* saveMessage)
    : serialNames(serialNames), overwrite(overwrite), saveMessage(saveMessage) {}

BoardPass::~BoardPass() {
    if (spillFile.empty()) return;
    spillWriter.close();
    platform::deleteFile(spillFile);
}

bool BoardPass::openInput(const std::string& whoFile, const char* openMessage) {
    if (input.open(whoFile)) return true;
    errorText = std::string(openMessage) + whoFile + CLOSE_TEXT;
    return false;
}

bool BoardPass::readFirstLine(std::string& line, const char* lineOneMessage) {
    if (input.next(line)) return true;
    errorText = lineOneMessage;
    return false;
}

void BoardPass::nameOutput(const std::string& extension) {
    if (overwrite) {
        outputFile = OVERWRITE_FILE;
        return;
    }
    TimeName name(extension);
    name.loadSerial();
    outputFile = name.makeName(serialNames);
}

void BoardPass::spillOutput() {
    if (outputText.size() < SPILL_SIZE || outputFile.empty()) return;
    if (!textStarted) {
        const std::size_t start = outputText.find_first_not_of('\n');
        if (start == std::string::npos) return;  // only line ends: save decides
        outputText.erase(0, start);
        textStarted = true;
    }
    if (spillFile.empty()) {
        spillFile = outputFile + ".new~";
        spillFailed = !spillWriter.open(spillFile);
    }
    if (!spillFailed) {
        spillWriter.write(outputText);
        spillFailed = !spillWriter.ok();
    }
    outputText.clear();
}

bool BoardPass::save(const std::string& outputFile) {
    if (!spillFile.empty()) {
        spillWriter.write(outputText);
        outputText.clear();
        bool written = !spillFailed && spillWriter.close() && !platform::isFolder(outputFile) &&
                       std::rename(spillFile.c_str(), outputFile.c_str()) == 0;
        spillWriter.close();
        if (!written) platform::deleteFile(spillFile);
        spillFile.clear();
        if (written) return true;
        errorText = std::string(saveMessage) + outputFile + CLOSE_TEXT;
        return false;
    }
    std::size_t start = 0;
    while (start < outputText.size() && outputText[start] == '\n') ++start;
    if (start == outputText.size()) start = 0;  // only line ends: written unchanged
    if (platform::replaceTextFile(outputFile, outputText.substr(start))) return true;
    errorText = std::string(saveMessage) + outputFile + CLOSE_TEXT;
    return false;
}

PreeditPass::PreeditPass(bool keepDrawLine, bool serialNames, bool overwrite,
                         const char* saveMessage)
    : BoardPass(serialNames, overwrite, saveMessage), keepDrawLine(keepDrawLine) {}

void PreeditPass::copyDrawLine(const std::string& line) {
    if (!keepDrawLine) return;
    addBodyLine(line);
    startSection("");
}

void PreeditPass::startSection(const std::string& dateLine) {
    flush();
    currentDateLine = dateLine;
    spillOutput();
}

void PreeditPass::addBodyLine(const std::string& line) {
    postText += line;
    postText += LINE_END;
}

void PreeditPass::flush() {
    outputText += currentDateLine;
    outputText += LINE_END;
    outputText += postText;
    postText.clear();
}

bool PreeditPass::isDateLine(const std::string& line) {
    // The recogniser's own first tests, kept here so that the many lines that
    // cannot be date lines cost no object: under 8 bytes no date line, a
    // sixth byte "^" the marker form, else the line must start with a digit.
    if (line.size() < 8) return false;
    if (line[5] == '^') return true;
    if (line[0] < '0' || line[0] > '9') return false;
    return DateFollowed(line, parseOnly).dateLine() >= 1;
}
