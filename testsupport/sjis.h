#pragma once
// Shift-JIS fixtures written in UTF-8 in the test sources.

#include <string>

namespace testsupport {

// Converts a UTF-8 text to Shift-JIS (CP932). Aborts the test program when a
// character has no Shift-JIS form: a fixture error, not a test outcome.
std::string sjis(const std::string& utf8);

}  // namespace testsupport
