#pragma once

#include <string>

#include "board/texts.h"

// Replaces "error.txt" in the current directory with the message and a line
// end. When the file cannot be written the message is lost without a word:
// the caller goes on as it would have.
void writeErrorFile(const std::string& message);
