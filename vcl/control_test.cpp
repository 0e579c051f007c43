/*
 * Checks alignment inside a form's frame, and that destroying or reparenting a control detaches it
 * from its parent, its form and the focus.
 */
#include "vcl/control.h"

#include <gtest/gtest.h>

#include <memory>

#include "vcl/application.h"
#include "vcl/std_controls.h"

namespace {

TEST(Control, AlignedChildrenFollowTheirParent) {
    vcl::TForm dialog;  // the CSV dialog's frame
    dialog.SetBounds(20, 20, 800, 600);
    vcl::TLabel label(&dialog);
    label.SetHeight(18);
    label.SetAlign(vcl::TAlign::alBottom);
    vcl::TPanel top(&dialog);
    top.SetHeight(30);
    top.SetAlign(vcl::TAlign::alTop);
    vcl::TMemo memo(&dialog);
    memo.SetAlign(vcl::TAlign::alClient);
    // The 800 x 600 form has a 792 x 573 client area with no menu, so the label's top is 573 - 18
    // and the memo fills the gap between the panel and the label.
    EXPECT_EQ(label.Top(), 573 - 18);
    EXPECT_EQ(label.Width(), 792);
    EXPECT_EQ(memo.Top(), 30);
    EXPECT_EQ(memo.Height(), 573 - 18 - 30);

    dialog.SetBounds(0, 0, 271, 271);
    EXPECT_EQ(label.Top(), 244 - 18);
    top.SetHeight(40);  // a new size of an aligned control lays out its siblings
    EXPECT_EQ(memo.Top(), 40);
    EXPECT_EQ(memo.Height(), 244 - 18 - 40);
    // The memo's size change re-lays its parent, which at once puts the memo back at the full
    // client width of 263.
    memo.SetBounds(0, 0, 10, 10);  // an aligned control keeps its place
    EXPECT_EQ(memo.Width(), 263);
}

TEST(Control, ADestroyedControlLeavesItsParentAndTheFocus) {
    vcl::TForm form;
    auto edit = std::make_unique<vcl::TEdit>(&form);
    edit->SetFocus();
    EXPECT_EQ(form.ActiveControl, edit.get());
    edit.reset();
    EXPECT_TRUE(form.Controls().empty());
    EXPECT_EQ(form.ActiveControl, nullptr);

    vcl::TLabel label(&form);
    EXPECT_EQ(label.ParentForm(), &form);
    label.SetParent(nullptr);
    EXPECT_EQ(label.ParentForm(), nullptr);
    label.SetBounds(1, 2, -3, 4);
    EXPECT_EQ(label.Width(), 0);
}

}  // namespace
