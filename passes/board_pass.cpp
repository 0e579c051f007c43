#include "passes/board_pass.h"

#include "board/time_name.h"

BoardPass::BoardPass(bool serialNames, bool overwrite, const char* saveMessage)
    : serialNames(serialNames), overwrite(overwrite), saveMessage(saveMessage) {}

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

bool BoardPass::save(const std::string& outputFile) {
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
