/*
 * Builds the answer to "-V" and "-VC" as one string and writes it to standard error with fwrite,
 * so its bytes go out unchanged.
 */
#include "board/usage_text.h"

#include <cstdio>

#include "board/texts.h"

std::string usageText(const std::string& versionLine, std::span<const UsageLine> lines,
                      bool withComments) {
    // The version line, then an empty line before the first usage.
    std::string text = versionLine + LINE_END + LINE_END;
    for (const UsageLine& line : lines) {
        text += line.usage;
        if (withComments) {
            text += "# ";
            text += line.comment;
        }
        text += LINE_END;
    }
    return text;
}

void printUsageText(const std::string& versionLine, std::span<const UsageLine> lines,
                    bool withComments) {
    const std::string text = usageText(versionLine, lines, withComments);
    std::fwrite(text.data(), 1, text.size(), stderr);
}
