/*
 * Builds menu trees. items_ holds child pointers without owning them, and parent_ links each child
 * back. Add(caption) also keeps the new item in owned_. Adding moves an item out of its old
 * parent. The destructor unlinks in both directions, so neither side keeps a pointer to a
 * destroyed item. FindShortCut searches depth first and skips disabled or hidden branches.
 */
#include "vcl/menu.h"

#include <algorithm>

namespace vcl {

TMenuItem::~TMenuItem() {
    // Children outlive this item only as roots, with no parent left to point into.
    for (TMenuItem* item : items_) item->parent_ = nullptr;
    if (parent_) {
        auto& siblings = parent_->items_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
}

std::string TMenuItem::PlainCaption() const {
    std::string plain;
    for (std::size_t i = 0; i < Caption.size(); ++i) {
        // '&' marks the next character and is dropped. "&&" keeps one '&', a trailing '&' is
        // dropped, and "E&xit" gives "Exit".
        if (Caption[i] == '&' && i + 1 < Caption.size())
            ++i;
        else if (Caption[i] == '&')
            continue;
        plain += Caption[i];
    }
    return plain;
}

void TMenuItem::Add(TMenuItem* item) {
    if (!item || item == this) return;
    // An item has one parent at a time, so adding it here takes it from its old parent's list.
    if (item->parent_) {
        auto& siblings = item->parent_->items_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), item), siblings.end());
    }
    item->parent_ = this;
    items_.push_back(item);
}

TMenuItem* TMenuItem::Add(const std::string& caption, TShortCut shortCut) {
    owned_.push_back(std::make_unique<TMenuItem>(caption, shortCut));
    Add(owned_.back().get());
    return owned_.back().get();
}

TMenuItem* TMenuItem::Items(int index) const {
    return index >= 0 && index < Count() ? items_[index] : nullptr;
}

void TMenuItem::Click() {
    if (OnClick) OnClick(this);
}

void TMenuItem::UserClick() {
    // Only an enabled item with no children runs OnClick; a submenu heading does not.
    if (Enabled && items_.empty()) Click();
}

TMenuItem* TMenuItem::FindShortCut(TShortCut shortCut) {
    // A disabled or hidden item hides its whole subtree from shortcuts, and shortcut 0 matches
    // nothing.
    if (shortCut == 0 || !Enabled || !Visible) return nullptr;
    // Only an item with no children is returned, even if a parent carries the same shortcut.
    if (ShortCut == shortCut && items_.empty()) return this;
    for (TMenuItem* item : items_)
        if (TMenuItem* found = item->FindShortCut(shortCut)) return found;
    return nullptr;
}

}  // namespace vcl
