#pragma once
// The one command-line text that the batch driver splits into words.

#include <string>
#include <vector>

// Joins the program's arguments (its name first) with one blank. An argument
// that is empty or holds a blank is wrapped in double quotes, so the word
// splitter gives it back as one word; an empty one then ends the words, as an
// empty quoted word does.
std::string joinCommandLine(const std::vector<std::string>& arguments);
