/*
 * Cuts a command line or option line into words and applies them to a ManageSettings. The two
 * optionWords forms give the same word list from a typed line or from program arguments; both skip
 * word 0 and stop at the first empty word. A caller offers each word to applySettingsWord first
 * and, when it declines, to applyPlainWord, which fills the board name, the modes and the exclude
 * file.
 */
#include "runs/option_words.h"

#include <array>
#include <string_view>

#include "board/dividing.h"
#include "board/numbered.h"

namespace {

struct SettingsWord {
    std::string_view word;
    // False for a word only a command line accepts; on an option line such a word is declined like
    // any unknown word.
    bool onOptionLine;
    void (*apply)(ManageSettings&);
};

// clang-format off
constexpr std::array SETTINGS_WORDS = {
    SettingsWord{"-e", true, [](ManageSettings& s) { s.excludeFile = DEFAULT_EXCLUDE_FILE; }},
    SettingsWord{"-f", true, [](ManageSettings& s) { s.freeAsStars = true; }},
    SettingsWord{"-e-", true, [](ManageSettings& s) { s.preedit = false; }},
    SettingsWord{"-p-", true, [](ManageSettings& s) { s.preedit = false; }},
    SettingsWord{"-s-", true, [](ManageSettings& s) { s.keepDateLines = true; }},
    SettingsWord{"-o", true, [](ManageSettings& s) { s.overwrite = true; }},
    SettingsWord{"-1-", true, [](ManageSettings& s) { s.keepDrawLine = false; }},
    SettingsWord{"-t", true, [](ManageSettings& s) { s.tripletPass = true; }},
    SettingsWord{"-to-", false, [](ManageSettings& s) { s.autoEditWho = false; }},
};
// clang-format on

// A line is cut into at most 12 fields, the first being the program's place.
constexpr std::size_t MAX_WORDS = 11;

}  // namespace

std::vector<std::string> optionWords(const std::string& line) {
    Dividing words(line);
    words.fillFields(line);
    std::vector<std::string> result;
    for (unsigned n = 1; n < static_cast<unsigned>(words.fieldCount); ++n) {
        std::string word = words.fieldAt(n);
        // An empty word ends the list, and the words after it are dropped.
        if (word.empty()) break;
        result.push_back(std::move(word));
    }
    return result;
}

std::vector<std::string> optionWords(const std::vector<std::string>& arguments) {
    std::vector<std::string> result;
    // With MAX_WORDS at 11 the indexes run from 1 to 11, so for 15 arguments the last four are
    // dropped.
    for (std::size_t n = 1; n < arguments.size() && n < MAX_WORDS + 1; ++n) {
        if (arguments[n].empty()) break;
        result.push_back(arguments[n]);
    }
    return result;
}

bool applySettingsWord(const std::string& word, WordSource source, ManageSettings& settings) {
    for (const SettingsWord& entry : SETTINGS_WORDS) {
        if (entry.word != word) continue;
        if (source == WordSource::optionLine && !entry.onOptionLine) return false;
        entry.apply(settings);
        return true;
    }
    return false;
}

void applyPlainWord(const std::string& word, WordSource source, const ManageSettings& fromFile,
                    bool& whoFilePending, ManageSettings& settings) {
    // While pending, the word names the board whatever it holds, so "x -c3" names the board "-c3".
    if (whoFilePending) {
        settings.whoFile = word;
        whoFilePending = false;
        return;
    }
    // "-c" is taken only from an option line; on a command line such a word is tried only as a
    // "-d" word and otherwise names the exclude file.
    if (source == WordSource::optionLine &&
        takeOptionNumber(word, "-c", fromFile.countMode, settings.countMode))
        return;
    if (takeOptionNumber(word, "-d", fromFile.cornerMode, settings.cornerMode)) return;
    settings.excludeFile = word;
}
