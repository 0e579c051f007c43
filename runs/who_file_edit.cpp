#include "runs/who_file_edit.h"

#include "board/settings.h"
#include "board/texts.h"
#include "passes/preedit_chain.h"
#include "passes/triplet.h"
#include "platform/files.h"
#include "platform/text_file.h"

namespace {

bool existsAsFile(const std::string& name) {
    return platform::fileExists(name) && !platform::isFolder(name);
}

}  // namespace

WhoFileEdit::WhoFileEdit(const std::string& whoFile) : whoFile(whoFile) {}

bool WhoFileEdit::editWhoFile(const std::string& excludeFile, const PassOptions& options) {
    {
        // Whatever keeps the detector from finding a matrix, there is nothing to edit.
        Triplet detector(options);
        if (!detector.detectMatrices(whoFile)) return true;
    }
    // The backup would replace the very board text about to be edited, and
    // the copy back would then leave nothing of it: stop before writing.
    if (platform::sameFile(whoFile, BACKUP_FILE)) {
        errorText = userMessage("e25: ") + std::string(BACKUP_FILE) +
                    userMessage(" is the board text being edited; the backup of ") + WHO_FILE +
                    userMessage(" would replace it");
        return false;
    }
    // A missing "who.txt" (or a folder of that name) has nothing to keep; one
    // that cannot be kept, unreadable or not backed up, stops the edit before
    // anything could replace it.
    if (!backupWhoFile() && (writeFailed || existsAsFile(WHO_FILE))) return false;
    PreeditChain chain(excludeFile, true, options);
    const bool done = chain.run(whoFile);
    whoFile = chain.outputFile;
    if (!done) {
        errorText = chain.errorText;
        return false;
    }
    // An output that cannot be read back is left to the board-text check,
    // which opens the same name next and reports it.
    return copyToWhoFile(whoFile) || !writeFailed;
}

bool WhoFileEdit::backupWhoFile() { return copyLines(WHO_FILE, BACKUP_FILE, userMessage("e25")); }

bool WhoFileEdit::copyToWhoFile(const std::string& fileName) {
    return copyLines(fileName, WHO_FILE, userMessage("e26"));
}

bool WhoFileEdit::copyLines(const std::string& from, const std::string& to,
                            const char* messageNumber) {
    writeFailed = false;
    std::string text;
    {
        platform::LineReader in;
        if (!in.open(from)) {
            errorText =
                std::string(messageNumber) + userMessage(": ifstream in( ") + from + CLOSE_TEXT;
            return false;
        }
        std::string line;
        while (in.next(line)) {
            text += line;
            text += LINE_END;
        }
    }
    text += LINE_END;
    // Written beside and renamed: a failed write leaves the old file whole.
    if (!platform::replaceTextFile(to, text)) {
        errorText = std::string(messageNumber) + userMessage(": ofstream out( ") + to + CLOSE_TEXT;
        writeFailed = true;
        return false;
    }
    return true;
}
