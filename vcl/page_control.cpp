/*
 * Keeps a page control's ordered sheet list and active page in step with each sheet's back
 * pointer. A sheet joins or leaves only through SetPageControl, which calls the control's private
 * insertPage and removePage, and the control's destructor clears the back pointers of sheets that
 * outlive it. Every change of the active page, by code or by the user, goes through showPage,
 * which also asks the form to move a focus off the page no longer shown. Only UserSelectPage
 * raises OnChange.
 */
#include "vcl/page_control.h"

#include <algorithm>

#include "vcl/form.h"

namespace vcl {

TTabSheet::TTabSheet(TPageControl* pageControl) { SetPageControl(pageControl); }

TTabSheet::~TTabSheet() { SetPageControl(nullptr); }

void TTabSheet::SetPageControl(TPageControl* pageControl) {
    // Returning on the same control keeps a sheet from being inserted twice into pages_.
    if (pageControl == pageControl_) return;
    // Leaving first lets removePage choose a new active page while the old control is still known.
    if (pageControl_) pageControl_->removePage(this);
    pageControl_ = pageControl;
    SetParent(pageControl);
    if (pageControl_) pageControl_->insertPage(this, pageControl_->PageCount());
}

bool TTabSheet::ShownInParent() const {
    return Visible && pageControl_ && pageControl_->active_ == this;
}

int TTabSheet::PageIndex() const {
    if (!pageControl_) return -1;
    const auto& pages = pageControl_->pages_;
    return static_cast<int>(std::find(pages.begin(), pages.end(), this) - pages.begin());
}

void TTabSheet::SetPageIndex(int index) {
    if (!pageControl_) return;
    auto& pages = pageControl_->pages_;
    pages.erase(std::find(pages.begin(), pages.end(), this));
    // The erase leaves the list one shorter, so clamping to its size still allows the last place.
    // With three pages, index 1 for the third sheet erases it and reinserts it second. The active
    // page does not change.
    index = std::clamp(index, 0, static_cast<int>(pages.size()));
    pages.insert(pages.begin() + index, this);
}

TPageControl::~TPageControl() {
    // Without this, a sheet destroyed later would call removePage on a control that no longer
    // exists.
    for (TTabSheet* page : pages_) page->pageControl_ = nullptr;
}

TTabSheet* TPageControl::Pages(int index) const {
    return index >= 0 && index < PageCount() ? pages_[index] : nullptr;
}

void TPageControl::SetActivePage(TTabSheet* page) {
    // A null page passes through, so no page is active.
    if (page && page->pageControl_ != this) return;
    showPage(page);
}

int TPageControl::ActivePageIndex() const { return active_ ? active_->PageIndex() : -1; }

void TPageControl::SetActivePageIndex(int index) { showPage(Pages(index)); }

int TPageControl::ClientWidth() const { return std::max(Width() - 2 * BORDER, 0); }

int TPageControl::ClientHeight() const { return std::max(Height() - TAB_HEIGHT - BORDER, 0); }

void TPageControl::UserSelectPage(int index) {
    TTabSheet* page = Pages(index);
    // An out-of-range index or the tab already shown changes nothing and raises no OnChange.
    if (!page || page == active_) return;
    showPage(page);
    if (OnChange) OnChange(this);
}

void TPageControl::Realign() {
    for (TTabSheet* page : pages_)
        page->SetBounds(BORDER, TAB_HEIGHT, ClientWidth(), ClientHeight());
}

void TPageControl::showPage(TTabSheet* page) {
    active_ = page;
    if (TForm* form = ParentForm()) form->MoveFocusFromHiddenControl();
}

void TPageControl::insertPage(TTabSheet* page, int index) {
    pages_.insert(pages_.begin() + index, page);
    page->SetBounds(BORDER, TAB_HEIGHT, ClientWidth(), ClientHeight());
    // The first sheet added becomes active, so a control with pages starts with one shown.
    if (!active_) active_ = page;
}

void TPageControl::removePage(TTabSheet* page) {
    pages_.erase(std::remove(pages_.begin(), pages_.end(), page), pages_.end());
    // Removing the active sheet falls back to the first remaining page, or to none when the list
    // is empty.
    if (active_ == page) active_ = pages_.empty() ? nullptr : pages_.front();
}

}  // namespace vcl
