/*
 * Checks that changes made from code raise no events while user actions do, and that selections
 * counted in bytes stay inside the text.
 */
#include "vcl/std_controls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(ComboBox, SelectionSetsTheTextAndOnlyTheUserRaisesEvents) {
    vcl::TComboBox box;
    box.Items = {"Count One", "Count Two", "-----------"};
    int changes = 0;
    box.OnChange = [&](vcl::TObject*) { ++changes; };
    box.SetItemIndex(1);
    EXPECT_EQ(box.Text, "Count Two");
    // Index 5 is past the three entries, so the box selects none and empties its text.
    box.SetItemIndex(5);
    EXPECT_EQ(box.ItemIndex(), -1);
    EXPECT_EQ(box.Text, "");
    EXPECT_EQ(changes, 0);

    box.UserSelect(0);
    EXPECT_EQ(box.Text, "Count One");
    box.UserEdit("-o Count Two");
    EXPECT_EQ(box.ItemIndex(), -1);
    box.UserEdit("Count Two");
    EXPECT_EQ(box.ItemIndex(), 1);
    // One UserSelect and two UserEdit calls make three; the SetItemIndex calls above counted
    // nothing.
    EXPECT_EQ(changes, 3);
    box.Items.clear();  // an index that names no entry any more
    EXPECT_EQ(box.ItemIndex(), -1);
}

TEST(Edit, SelectionCountsBytesAndStaysInsideTheText) {
    vcl::TMemo memo;
    // 17 bytes of name, 2 of CR LF and 2 of the two-byte character make 21.
    memo.Text = "who8765-43-21.txt\r\n\x82\xa0";  // ends in a two-byte character
    memo.SelectAll();
    EXPECT_EQ(memo.SelLength, 21);
    memo.UserSelect(0, 17);
    EXPECT_EQ(memo.SelText(), "who8765-43-21.txt");
    // Start -3 clamps to 0, then length 100 clamps to 21 - 0.
    memo.UserSelect(-3, 100);
    EXPECT_EQ(memo.SelStart, 0);
    EXPECT_EQ(memo.SelLength, 21);
    memo.UserEdit("ab");  // the selection shrinks with the text
    EXPECT_EQ(memo.SelLength, 2);
    // SelText clamps when it reads, so a start past the end gives an empty text instead of a
    // substr throw.
    memo.SelStart = 5;  // set from code past the end
    EXPECT_EQ(memo.SelText(), "");
}

TEST(CheckBox, CodeSetsTheMarkSilentlyTheUserToggles) {
    vcl::TCheckBox box;
    int clicks = 0;
    box.OnClick = [&](vcl::TObject*) { ++clicks; };
    box.Checked = true;
    EXPECT_EQ(clicks, 0);
    box.UserClick();
    EXPECT_FALSE(box.Checked);
    EXPECT_EQ(clicks, 1);
}

TEST(Button, AButtonOutsideAFormJustClicks) {
    vcl::TBitBtn button;
    button.ModalResult = vcl::mrOk;
    int clicks = 0;
    button.OnClick = [&](vcl::TObject* sender) {
        EXPECT_EQ(sender, &button);
        ++clicks;
    };
    button.UserClick();
    EXPECT_EQ(clicks, 1);
}

}  // namespace
