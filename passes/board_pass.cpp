/*
 * Runs the frame shared by board passes: a line reader over the board text, output collected in
 * outputText, and a replacing writer that save commits in one piece. Output waits in memory until
 * outputFile is named and holds more than line ends. From then on, spillOutput and the write
 * methods send it ahead, and the leading line ends are dropped once, when the writer opens.
 * PreeditPass groups body lines into sections under a date line, and convertBody can convert the
 * rest of the board in parts on several threads, writing their results in board order.
 */
#include "passes/board_pass.h"

#include <algorithm>
#include <memory>

#include "board/date_followed.h"
#include "board/date_line_pretest.h"
#include "board/time_name.h"

BoardPass::BoardPass(const PassOptions& options, const char* saveMessage)
    : serialNames(options.serialNames), overwrite(options.overwrite), saveMessage(saveMessage) {}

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
        outputFile = WHO_FILE;
        return;
    }
    TimeName name(extension);
    name.loadSerial();
    outputFile = name.makeName(serialNames);
}

platform::Durability BoardPass::outputDurability() const {
    // "who.txt" holds the user's board; a time name is a new file.
    return overwrite ? platform::Durability::keptOnDisk : platform::Durability::writtenBack;
}

void BoardPass::spillOutput(std::size_t atLeast) {
    // Nothing goes out before outputFile is named; with atLeast 0, any non-empty text goes out at
    // once.
    if (outputText.size() < atLeast || outputText.empty() || outputFile.empty()) return;
    if (!outputOpen) {
        // Leading line ends are stripped only here, before the first write; once the writer is
        // open, every byte passes through unchanged.
        const std::size_t start = outputText.find_first_not_of('\n');
        if (start == std::string::npos) return;  // only line ends: save decides
        outputText.erase(0, start);
        output.open(outputFile, outputDurability());  // a failure shows at the commit in save
        outputOpen = true;
    }
    output.write(outputText);
    outputText.clear();
}

void BoardPass::writeOutputLine(std::string_view line) {
    // The line bypasses outputText only when nothing is pending, since pending bytes written after
    // it would break the order.
    if (outputOpen && outputText.empty()) {
        output.writeLine(line);
        return;
    }
    outputText += line;
    outputText += LINE_END;
    spillOutput(0);
}

void BoardPass::writeOutputText(std::string_view text) {
    // Line by line until the output is open, then the rest at once.
    while (!text.empty() && !(outputOpen && outputText.empty())) {
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos) {
            outputText += text;
            spillOutput(0);
            return;
        }
        writeOutputLine(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    if (!text.empty()) output.write(text);
}

bool BoardPass::save(const std::string& outputFile) {
    if (!outputOpen) {
        std::size_t start = 0;
        while (start < outputText.size() && outputText[start] == '\n') ++start;
        // A buffer that is empty or holds only line ends is written whole, e.g. "\n\n" stays
        // "\n\n"; otherwise leading line ends go, as in spillOutput.
        if (start == outputText.size()) start = 0;  // only line ends: written unchanged
        outputText.erase(0, start);
        output.open(outputFile, outputDurability());
        outputOpen = true;
    }
    output.write(outputText);
    outputText.clear();
    // Marked closed before the commit, so a later spill or save opens the writer again whether the
    // commit succeeds or not.
    outputOpen = false;
    if (output.commit()) return true;
    errorText = std::string(saveMessage) + outputFile + CLOSE_TEXT;
    return false;
}

PreeditPass::PreeditPass(const PassOptions& options, const char* saveMessage)
    : BoardPass(options, saveMessage), keepDrawLine(options.keepDrawLine) {}

bool PreeditPass::openBoard(const std::string& whoFile, const char* openMessage,
                            const char* lineOneMessage, std::string& line) {
    // readFirstLine runs only after a successful open, so errorText holds the first failure.
    if (!openInput(whoFile, openMessage) || !readFirstLine(line, lineOneMessage)) return false;
    copyDrawLine(line);
    return true;
}

bool PreeditPass::finishOutput() {
    closeInput();
    // Without this flush, the last open section, its date line and body, would never reach the
    // file.
    flush();
    return save(outputFile);
}

bool PreeditPass::convertBody(const std::string& whoFile, const PartConverter& convertPart) {
    const std::vector<BoardPart> parts = splitBoard(
        whoFile, input.position(), split, [](const std::string& line) { return isDateLine(line); });
    std::vector<std::unique_ptr<platform::LineReader>> readers;
    for (const BoardPart& part : parts) {
        readers.push_back(std::make_unique<platform::LineReader>());
        if (!readers.back()->openPart(whoFile, part.begin, part.end)) {
            // If one part cannot be opened, all readers are dropped and the whole body is
            // converted on this thread from input; an empty parts list takes the same path.
            readers.clear();
            break;
        }
    }
    std::string opening = currentDateLine + LINE_END + postText;
    currentDateLine.clear();
    postText.clear();
    if (readers.empty()) {
        convertPart(input, opening, true);
        closeInput();
        writeOutputText(opening);
        return save(outputFile);
    }
    closeInput();
    // One char per part rather than vector<bool>, so each part's flag is its own byte when parts
    // run on separate threads.
    std::vector<char> readFailed(parts.size(), 0);
    platform::runInOrder(
        parts.size(), spread,
        [&](std::size_t k) {
            // The reserve is the part's size capped at 1 << 24 bytes, e.g. a 40 MiB part reserves
            // 16 MiB.
            std::string out = k == 0 ? std::move(opening) : std::string();
            out.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(parts[k].size, 1 << 24)));
            convertPart(*readers[k], out, k + 1 == parts.size());
            readFailed[k] = readers[k]->readError();
            readers[k].reset();  // its buffer goes with it
            return out;
        },
        [&](std::size_t k, std::string& out) {
            writeOutputText(out);
            // The part's output is written before its read error is reported, so text read before
            // the failure still goes out.
            return readFailed[k] == 0;
        });
    return save(outputFile);
}

void PreeditPass::copyDrawLine(const std::string& line) {
    if (!keepDrawLine) return;
    addBodyLine(line);
    // E.g. line "D" under the empty date line flushes as "\nD\n"; its leading "\n" is stripped
    // later, and a new empty-dated section follows.
    startSection("");
}

void PreeditPass::startSection(const std::string& dateLine) {
    // The old section is flushed before currentDateLine is replaced; the spill then uses the 1 MiB
    // default threshold.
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
    // currentDateLine is kept; startSection or convertBody replaces or clears it.
    postText.clear();
}

bool PreeditPass::isDateLine(std::string_view line) {
    // The quick pretest rejects most lines before a string copy and a DateFollowed are made.
    return mayBeDateLineQuick(line) && DateFollowed(std::string(line), PARSE_ONLY).dateLine() >= 1;
}
