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

bool ExcludeText::containsWord(std::string_view line) const {
    // memmem, not string::find: a word that starts with a blank would stop
    // find at every blank of a pick line.
    for (const std::string& word : words)
        if (::memmem(line.data(), line.size(), word.data(), word.size()) != nullptr) return true;
    return false;
}

void ExcludeText::excludePart(platform::LineReader& in, std::string& out, bool last) const {
    // Where the section being written starts in out: a resu with a word is
    // cut off there with its date line. Part 0 opens with such a section.
    std::size_t sectionStart = 0;
    std::string_view line;
    while (in.next(line)) {
        if (isDateLine(line)) {
            sectionStart = out.size();
        } else if (containsWord(line)) {
            // The resu is dropped with its date line and everything up to the
            // next date line, which opens the next resu untested. With none,
            // an empty date line ends the text.
            out.resize(sectionStart);
            bool dateLineFound = false;
            while (in.next(line)) {
                if (isDateLine(line)) {
                    dateLineFound = true;
                    break;
                }
            }
            // A part ends before a date line: only the last one, or one that
            // could not be read to its end, ends without one.
            if (!dateLineFound) {
                if (last || in.readError()) out += LINE_END;
                break;
            }
        }
        out += line;
        out += LINE_END;
    }
}

bool ExcludeText::excludePosts(const std::string& whoFile) {
    std::string line;
    if (!openBoard(whoFile, userMessage("e21: ifstream in( "),
                   userMessage("e22(Line-1): in.getline(c, BUFFER_SIZE) "), line))
        return false;
    readWords();  // without its words the pass drops nothing; e24 stays in errorText
    nameOutput(".txt");
    return convertBody(whoFile, [this](platform::LineReader& in, std::string& out, bool last) {
        excludePart(in, out, last);
    });
}
