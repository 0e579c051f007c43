#include "passes/exclude_text.h"

#include <string.h>

#include "board/texts.h"
#include "platform/files.h"
#include "platform/text_file.h"

namespace {

constexpr std::size_t BUFFER_SIZE = 384;
constexpr const char* DEFAULT_WORDS =
    "\x82\xca\x82\xe9\x82\xdb\n"  // ぬるぽ
    " ID:\n";

}  // namespace

void writeDefaultExclude() {
    if (platform::fileExists(DEFAULT_EXCLUDE_FILE)) return;
    platform::replaceTextFile(DEFAULT_EXCLUDE_FILE, DEFAULT_WORDS);
}

ExcludeText::ExcludeText(const std::string& excludeFile, const PassOptions& options)
    : PreeditPass(options, userMessage("e23: ofstream saveFile( ")), excludeFile(excludeFile) {
    currentDateLine = EMPTY_TEXT;
    writeDefaultExclude();
}

bool ExcludeText::readWords() {
    platform::LineReader in;
    if (!in.open(excludeFile, platform::LineLimit::stop, BUFFER_SIZE)) {
        errorText = userMessage("e24: ifstream in( ") + excludeFile + CLOSE_TEXT;
        return false;
    }
    std::string line;
    while (in.next(line)) words.push_back(line.empty() ? std::string(EMPTY_WORD) : line);
    return true;
}

bool ExcludeText::containsWord(const std::string& line) const {
    // memmem, not string::find: a word that starts with a blank would stop
    // find at every blank of a pick line.
    for (const std::string& word : words)
        if (::memmem(line.data(), line.size(), word.data(), word.size()) != nullptr) return true;
    return false;
}

bool ExcludeText::excludePosts(const std::string& whoFile) {
    std::string line;
    if (!openBoard(whoFile, userMessage("e21: ifstream in( "),
                   userMessage("e22(Line-1): in.getline(c, BUFFER_SIZE) "), line))
        return false;
    readWords();  // without its words the pass drops nothing; e24 stays in errorText
    nameOutput(".txt");

    while (readLine(line)) {
        if (isDateLine(line)) {
            startSection(line);
            continue;
        }
        if (!containsWord(line)) {
            addBodyLine(line);
            continue;
        }
        // The resu is dropped with its date line and everything up to the next
        // date line, which opens the next resu untested.
        bool dateLineFound = false;
        while (readLine(line)) {
            if (isDateLine(line)) {
                dateLineFound = true;
                break;
            }
        }
        postText.clear();
        currentDateLine = dateLineFound ? line : std::string(EMPTY_TEXT);
        if (!dateLineFound) break;
    }
    return finishOutput();
}
