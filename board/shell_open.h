#pragma once

#include <string>

// Opens a document with the desktop's default program. True when a program
// was started for it; false when the document does not exist or nothing
// could be started. The callers ignore the result.
bool shellOpen(const std::string& file, const std::string& parameters);
