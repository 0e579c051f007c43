#pragma once
// "version.txt": dorv's answer to "-V" and "-VC".

#include "board/texts.h"

inline constexpr double VERSION_NUMBER = 1.03;

// Replaces "version.txt" with the version line, an empty line and the 14
// usage lines, each with its comment when `withComments` is set. A file that
// cannot be written is passed over without a word.
void writeVersionFile(bool withComments);
