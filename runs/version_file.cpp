#include "runs/version_file.h"

#include <sstream>
#include <string>

#include "board/usage_text.h"
#include "platform/text_file.h"

namespace {

constexpr UsageLine USAGE_LINES[] = {
    {"dorv who.txt -d3  ", "Move the Dorv window to Corner-3. "},
    {"dorv who.txt -e exclude.txt ", "Exclude every nurupo resu. "},
    {"dorv who.txt -e-  ", "Do not edit who.txt "},
    {"dorv who.txt -f   ", "FREE is expressed as **. "},
    {"dorv who.txt -i   ", "Read who.txt that includes only two lines. "},
    {"dorv who.txt -o   ", "Overwrite who.txt "},
    {"dorv who.txt -q   ", "Quit before finding. "},
    {"dorv who.txt -r-  ", "Do not remove temporary files. "},
    {"dorv who.txt -s-  ", "Do not split date lines. "},
    {"dorv who.txt -t   ", "Each 3 x 3 matrix is treated as a triplet. "},
    {"dorv who.txt -to- ", "Do not automatically overwrite who.txt "},
    {"dorv who.txt -w   ", "Show where the cursor is. "},
    {"dorv -V           ", "version "},
    {"dorv -VC          ", "version with comments "},
};

}  // namespace

void writeVersionFile(bool withComments) {
    std::ostringstream version;
    version << "dorv VCL Version " << VERSION_NUMBER;
    static_cast<void>(
        platform::writeTextFile(VERSION_FILE, usageText(version.str(), USAGE_LINES, withComments)));
}
