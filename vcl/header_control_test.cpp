/*
 * Checks that a header is 17 high and aligned to the top. Widths set in code raise no events, and
 * SectionLeft sums the widths before a section. A user drag reports begin, move and end followed
 * by a resize. Widths are held at MinWidth, and an index out of range does nothing.
 */
#include "vcl/header_control.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(HeaderControl, SectionEventsComeOnlyFromTheUsersDrag) {
    vcl::THeaderControl header;
    EXPECT_EQ(header.Height(), 17);
    EXPECT_EQ(header.Align(), vcl::TAlign::alTop);
    for (int width : {41, 58, 43, 158, 86, 75, 41}) header.Sections.Add()->Width = width;
    std::vector<std::string> log;
    header.OnSectionTrack = [&](vcl::THeaderControl* h, vcl::THeaderSection* s, int width,
                                vcl::TSectionTrackState state) {
        EXPECT_EQ(h, &header);
        EXPECT_EQ(s, header.Sections.Items(3));
        log.push_back("track " + std::to_string(width) + " " + std::to_string(int(state)));
    };
    header.OnSectionResize = [&](vcl::THeaderControl*, vcl::THeaderSection* s) {
        log.push_back("resize " + std::to_string(s->Width));
    };

    header.Sections[3].Width = 126;  // code: nothing is raised
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(header.SectionLeft(3), 41 + 58 + 43);
    // 41 + 58 + 43 + 126 + 86 + 75 + 41 = 470. An index past the last section gives the full
    // width.
    EXPECT_EQ(header.SectionLeft(7), 502 - 32);

    header.UserResizeSection(3, 200);
    EXPECT_EQ(header.Sections[3].Width, 200);
    EXPECT_EQ(
        log, (std::vector<std::string>{"track 126 0", "track 200 1", "track 200 2", "resize 200"}));
    header.Sections[3].MinWidth = 10;
    // -5 is raised to MinWidth 10. This adds one track entry and no resize, making five.
    header.UserTrackSection(3, -5, vcl::TSectionTrackState::tsTrackMove);  // kept at the minimum
    EXPECT_EQ(header.Sections[3].Width, 10);
    header.UserResizeSection(9, 50);  // no such section
    EXPECT_EQ(log.size(), 5u);
}

}  // namespace
