#include "runs/version_file.h"

#include <gtest/gtest.h>

#include "testsupport/fixtures.h"

namespace {

using testsupport::readBytes;

class VersionFileTest : public testsupport::TempDirTest {};

const char* const USAGE[] = {
    "dorv who.txt -d3  ", "dorv who.txt -e exclude.txt ", "dorv who.txt -e-  ",
    "dorv who.txt -f   ", "dorv who.txt -i   ",           "dorv who.txt -o   ",
    "dorv who.txt -q   ", "dorv who.txt -r-  ",           "dorv who.txt -s-  ",
    "dorv who.txt -t   ", "dorv who.txt -to- ",           "dorv who.txt -w   ",
    "dorv -V           ", "dorv -VC          ",
};
const char* const COMMENTS[] = {
    "Move the Dorv window to Corner-3. ",
    "Exclude every nurupo resu. ",
    "Do not edit who.txt ",
    "FREE is expressed as **. ",
    "Read who.txt that includes only two lines. ",
    "Overwrite who.txt ",
    "Quit before finding. ",
    "Do not remove temporary files. ",
    "Do not split date lines. ",
    "Each 3 x 3 matrix is treated as a triplet. ",
    "Do not automatically overwrite who.txt ",
    "Show where the cursor is. ",
    "version ",
    "version with comments ",
};

TEST_F(VersionFileTest, WritesTheUsageWithAndWithoutComments) {
    for (const bool withComments : {false, true}) {
        writeVersionFile(withComments);
        std::string expected = "dorv VCL Version 1.03\r\n\r\n";
        for (int k = 0; k < 14; ++k) {
            expected += USAGE[k];
            if (withComments) expected += std::string("# ") + COMMENTS[k];
            expected += "\r\n";
        }
        EXPECT_EQ(readBytes("version.txt"), expected) << withComments;
    }
}

}  // namespace
