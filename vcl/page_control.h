#pragma once
// A page control with its tab sheets. Code that changes the page raises
// nothing; OnChange comes only from the user's choice of a tab. Either way a
// focus left on the page no longer shown goes to the page control.

#include <string>
#include <vector>

#include "vcl/control.h"

namespace vcl {

class TPageControl;

class TTabSheet : public TWinControl {
  public:
    // A sheet added as the last page of `pageControl` (none: not on a page control).
    explicit TTabSheet(TPageControl* pageControl = nullptr);
    ~TTabSheet() override;
    ControlKind Kind() const override { return ControlKind::TAB_SHEET; }

    std::string Caption;
    bool TabVisible = true;

    // Only the page its page control shows is shown.
    bool ShownInParent() const override;

    TPageControl* PageControl() const { return pageControl_; }
    void SetPageControl(TPageControl* pageControl);
    // The place of this sheet among its page control's pages, -1 without one.
    int PageIndex() const;
    void SetPageIndex(int index);

  private:
    friend class TPageControl;
    TPageControl* pageControl_ = nullptr;
};

class TPageControl : public TWinControl {
  public:
    // The sheets sit inside a frame: the tab row above, a border around.
    static constexpr int TAB_HEIGHT = 22;
    static constexpr int BORDER = 4;

    using TWinControl::TWinControl;
    ~TPageControl() override;
    ControlKind Kind() const override { return ControlKind::PAGE_CONTROL; }

    bool MultiLine = false;
    TNotifyEvent OnChange;

    int PageCount() const { return static_cast<int>(pages_.size()); }
    TTabSheet* Pages(int index) const;

    TTabSheet* ActivePage() const { return active_; }
    void SetActivePage(TTabSheet* page);  // a sheet of another control is ignored
    int ActivePageIndex() const;
    void SetActivePageIndex(int index);  // out of range: no page active

    // The sheets' area: the page control less the tab row and the border.
    int ClientWidth() const override;
    int ClientHeight() const override;

    // The user clicked the tab of page `index`: when it is another page, it
    // becomes active and OnChange runs.
    void UserSelectPage(int index);

    // Sizes every sheet to the sheets' area.
    void Realign() override;

  private:
    friend class TTabSheet;
    void showPage(TTabSheet* page);
    void insertPage(TTabSheet* page, int index);
    void removePage(TTabSheet* page);
    std::vector<TTabSheet*> pages_;
    TTabSheet* active_ = nullptr;
};

}  // namespace vcl
