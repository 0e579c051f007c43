#pragma once
// The exclusion pass: copies a board text without the resus one of whose body
// lines holds a word of the exclude file.

#include <string>
#include <string_view>
#include <vector>

#include "passes/board_pass.h"

// Writes the default "exclude.txt" (the words "ぬるぽ" and " ID:") in the
// current directory when no file of that name exists; an existing file is
// never replaced, even one that cannot be read. Reports nothing.
void writeDefaultExclude();

class ExcludeText : public PreeditPass {
  public:
    // Makes sure "exclude.txt" exists (whatever excludeFile names).
    ExcludeText(const std::string& excludeFile, const PassOptions& options);

    // The pass. True: outputFile names the file written. False: errorText
    // holds the message. A missing word list leaves e24 in errorText and
    // drops nothing.
    bool excludePosts(const std::string& whoFile);

    // Reads excludeFile into words, one word a line ("\a" for an empty line).
    bool readWords();
    bool containsWord(std::string_view line) const;

    // Copies the lines of `in` onto out without the resus that hold a word
    // (see PreeditPass::convertBody).
    void excludePart(platform::LineReader& in, std::string& out, bool last) const;

    static constexpr const char* EMPTY_WORD = "\\a";
    static constexpr const char* EMPTY_TEXT = "";

    std::vector<std::string> words;
    std::string excludeFile;
};
