#pragma once
// The words that a command line and an option line share: how a line is cut
// into words, the words that change a setting, and the plain words that name
// the board text, the exclude file, the count mode and the corner mode.

#include <string>
#include <vector>

#include "board/manage_settings.h"

enum class WordSource { commandLine, optionLine };

// Words 1 to 11 of `line` (word 0 is the program's place), up to the first
// empty word.
std::vector<std::string> optionWords(const std::string& line);
// The same words from a program's arguments as the shell passed them (the
// program's name first), so a name holding blanks or quotes stays whole.
std::vector<std::string> optionWords(const std::vector<std::string>& arguments);

// Applies a word that changes a setting: "-e", "-f", "-e-", "-p-", "-s-",
// "-o", "-1-", "-t", and on a command line "-to-". False, with `settings`
// unchanged, for any other word.
bool applySettingsWord(const std::string& word, WordSource source, ManageSettings& settings);

// Applies a word that is no option word. While `whoFilePending`, it names the
// board text (even one that looks like a mode word) and clears the flag.
// Later, "-d" and a number sets the corner mode, on an option line "-c" and a
// number the count mode; a word that holds "-d" or "-c" after other text
// keeps the mode of `fromFile` and, like every other word, names the exclude
// file.
void applyPlainWord(const std::string& word, WordSource source, const ManageSettings& fromFile,
                    bool& whoFilePending, ManageSettings& settings);
