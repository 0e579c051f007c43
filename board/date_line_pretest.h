#pragma once
// A cheap first look at a board line: false only for lines that dateLine can
// never answer 1 or more for, so a pass can skip making a recogniser for
// them. Most lines of a board are picks, which start with a digit like a
// date line but hold no month pattern.

#include <string_view>

// False when the line is shorter than a date line, or is not in marker form
// (sixth byte "^") and either does not start with a digit or holds no month
// pattern "/01/".."/12/". True says only "maybe".
bool mayBeDateLineQuick(std::string_view line);
