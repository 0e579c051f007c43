#pragma once

#include <string>

inline constexpr const char* ERROR_FILE = "error.txt";

// Replaces "error.txt" in the current directory with the message and a line
// end. When the file cannot be written the message is lost without a word:
// the caller goes on as it would have.
void writeErrorFile(const std::string& message);
