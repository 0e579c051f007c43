#include "board/usage_text.h"

#include "board/texts.h"

std::string usageText(const std::string& versionLine, std::span<const UsageLine> lines,
                      bool withComments) {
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
