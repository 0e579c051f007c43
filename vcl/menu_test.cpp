/*
 * Tests build a small menu tree through the owning Add overload. They check separators, access-key
 * stripping, shortcut search and when a user's choice runs OnClick. A second test checks that a
 * child kept by the caller leaves its parent's list when it is destroyed.
 */
#include "vcl/menu.h"

#include <gtest/gtest.h>

namespace {

TEST(MenuItem, CaptionsSeparatorsAndShortcuts) {
    vcl::TMainMenu menu;
    vcl::TMenuItem* file = menu.Items.Add("&File");
    vcl::TMenuItem* count = file->Add("&Count");
    count->Add("&One");
    vcl::TMenuItem* line = count->Add("-");
    vcl::TMenuItem* exit = file->Add("E&xit", vcl::ShortCut(vcl::VK_F3, 0));
    vcl::TMenuItem* window = menu.Items.Add("&Window");
    vcl::TMenuItem* large = window->Add("La&rge", vcl::ShortCut(vcl::VK_F10, 0));

    EXPECT_TRUE(line->IsLine());
    EXPECT_EQ(file->PlainCaption(), "File");
    // A doubled "&&" gives one "&", and the trailing lone "&" is dropped.
    EXPECT_EQ(vcl::TMenuItem("R&&D&").PlainCaption(), "R&D");
    EXPECT_EQ(menu.Items.FindShortCut(vcl::ShortCut(vcl::VK_F10, 0)), large);
    EXPECT_EQ(menu.Items.FindShortCut(vcl::ShortCut(vcl::VK_F3, 0)), exit);
    EXPECT_EQ(menu.Items.FindShortCut(vcl::ShortCut(vcl::VK_F3, vcl::ssShift)), nullptr);
    window->Visible = false;
    // Hiding the top-level Window menu also hides its subtree from the search, so the F10 of
    // La&rge is no longer found.
    EXPECT_EQ(menu.Items.FindShortCut(vcl::ShortCut(vcl::VK_F10, 0)), nullptr);

    int clicks = 0;
    count->OnClick = [&](vcl::TObject*) { ++clicks; };
    // Count has a child, so no Click runs here. Only the enabled, childless Exit on the next lines
    // counts, and once it is disabled it counts no more, giving 1.
    count->UserClick();  // opens its submenu, no command
    exit->OnClick = [&](vcl::TObject*) { ++clicks; };
    exit->UserClick();
    exit->Enabled = false;
    exit->UserClick();
    EXPECT_EQ(clicks, 1);
}

TEST(MenuItem, ItemsKeptByTheFormLeaveTheirMenuCleanly) {
    vcl::TMenuItem root;
    {
        vcl::TMenuItem item("&Version");
        root.Add(&item);
        EXPECT_EQ(root.Count(), 1);
        EXPECT_EQ(item.Parent(), &root);
    }
    EXPECT_EQ(root.Count(), 0);
}

}  // namespace
