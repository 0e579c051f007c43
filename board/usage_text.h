#pragma once
// The answer of every program to "-V" and "-VC": a version line, an empty
// line and one line per usage, each with its comment after "# " when asked.

#include <span>
#include <string>

struct UsageLine {
    const char* usage;    // the command, padded with blanks (trailing blanks kept)
    const char* comment;  // what it does, as shown after "# "
};

// The whole text, lines ended by "\n".
std::string usageText(const std::string& versionLine, std::span<const UsageLine> lines,
                      bool withComments);

// The same text on standard error, as the console tools answer.
void printUsageText(const std::string& versionLine, std::span<const UsageLine> lines,
                    bool withComments);
