/*
 * Tests share one page control with three sheets and move the third to index 1. They check the
 * page order, that OnChange fires only for a user's click on another tab, the sheets' place inside
 * the tab row and border, and that a destroyed sheet leaves the control. They also check that a
 * focus on a page being hidden moves to the page control before OnChange runs.
 */
#include "vcl/page_control.h"

#include <gtest/gtest.h>

#include "vcl/form.h"
#include "vcl/std_controls.h"

namespace {

// The main window's pages: Triplet, CSV, Matrix in tab order.
struct Pages {
    vcl::TPageControl PageControl1;
    vcl::TTabSheet TabSheet1{&PageControl1};
    vcl::TTabSheet TabSheet2{&PageControl1};
    vcl::TTabSheet TabSheet3{&PageControl1};
    int changes = 0;
    Pages() {
        // The order becomes TabSheet1, TabSheet3, TabSheet2, so Pages(1) is TabSheet3 and
        // TabSheet2's PageIndex is 2.
        TabSheet3.SetPageIndex(1);
        PageControl1.OnChange = [this](vcl::TObject* sender) {
            EXPECT_EQ(sender, &PageControl1);
            ++changes;
        };
    }
};

TEST(PageControl, OnChangeComesOnlyFromTheUser) {
    Pages p;
    EXPECT_EQ(p.PageControl1.ActivePage(), &p.TabSheet1);  // the first page added
    EXPECT_EQ(p.PageControl1.Pages(1), &p.TabSheet3);
    EXPECT_EQ(p.TabSheet2.PageIndex(), 2);

    p.PageControl1.SetActivePage(&p.TabSheet2);
    // Index 1 is TabSheet3 after the reorder. Neither call raises OnChange.
    p.PageControl1.SetActivePageIndex(1);
    EXPECT_EQ(p.PageControl1.ActivePage(), &p.TabSheet3);
    EXPECT_EQ(p.changes, 0);

    p.PageControl1.UserSelectPage(2);
    EXPECT_EQ(p.PageControl1.ActivePage(), &p.TabSheet2);
    EXPECT_EQ(p.changes, 1);
    p.PageControl1.UserSelectPage(2);  // the tab already shown
    p.PageControl1.UserSelectPage(3);  // no such tab
    EXPECT_EQ(p.changes, 1);
}

TEST(PageControl, SheetsFillTheAreaInsideTheTabsAndBorder) {
    Pages p;
    p.PageControl1.SetBounds(0, 0, 510, 273);
    // SetBounds resizes the sheets: 510 less two 4-pixel borders gives 502, and 273 less the
    // 22-pixel tab row and one border gives 247.
    EXPECT_EQ(p.TabSheet2.Width(), 502);
    EXPECT_EQ(p.TabSheet2.Height(), 273 - vcl::TPageControl::TAB_HEIGHT - 4);
    EXPECT_EQ(p.TabSheet2.Left(), 4);

    vcl::TPageControl other;
    p.PageControl1.SetActivePage(nullptr);
    p.PageControl1.SetActivePage(&p.TabSheet1);
    // The guard compares the sheet's pageControl_, which is PageControl1, so other keeps no active
    // page.
    other.SetActivePage(&p.TabSheet1);  // not its sheet: ignored
    EXPECT_EQ(other.ActivePage(), nullptr);
}

TEST(PageControl, ASheetLeavingItsControlLeavesNoDanglingPage) {
    Pages p;
    {
        vcl::TTabSheet extra(&p.PageControl1);
        p.PageControl1.SetActivePage(&extra);
    }
    EXPECT_EQ(p.PageControl1.PageCount(), 3);
    // The sheet being destroyed was active, so removePage falls back to the first page, TabSheet1.
    EXPECT_EQ(p.PageControl1.ActivePage(), &p.TabSheet1);
}

TEST(PageControl, AFocusOnThePageLeftGoesToThePageControlBeforeOnChange) {
    vcl::TForm form;
    Pages p;
    p.PageControl1.SetParent(&form);
    vcl::TMemo memo(&p.TabSheet1);
    vcl::TEdit beside(&form);
    p.PageControl1.OnChange = [&](vcl::TObject*) {
        EXPECT_EQ(form.ActiveControl, &p.PageControl1);
    };

    memo.SetFocus();
    // The memo sits on TabSheet1, which is hidden now, so the form moves the focus to the page
    // control.
    p.PageControl1.SetActivePage(&p.TabSheet2);  // by code: Window/Matrix, F7
    EXPECT_EQ(form.ActiveControl, &p.PageControl1);

    p.PageControl1.SetActivePageIndex(0);
    memo.SetFocus();
    p.PageControl1.UserSelectPage(1);  // the user's tab click
    EXPECT_EQ(form.ActiveControl, &p.PageControl1);

    beside.SetFocus();  // not on a page: it keeps the focus
    p.PageControl1.SetActivePage(&p.TabSheet1);
    EXPECT_EQ(form.ActiveControl, &beside);
    memo.SetFocus();  // on the page shown
    // The page is already shown, but showPage still runs. The memo is visible, so it keeps the
    // focus.
    p.PageControl1.SetActivePage(&p.TabSheet1);
    EXPECT_EQ(form.ActiveControl, &memo);
}

}  // namespace
