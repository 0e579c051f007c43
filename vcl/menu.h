#pragma once
// The main menu and its items: captions with "&" before the access key, "-"
// for a separator, shortcuts such as F3.

#include <memory>
#include <string>
#include <vector>

#include "vcl/control.h"
#include "vcl/keys.h"

namespace vcl {

class TMenuItem : public TComponent {
  public:
    TMenuItem() = default;
    explicit TMenuItem(const std::string& caption, TShortCut shortCut = 0)
        : Caption(caption), ShortCut(shortCut) {}
    TMenuItem(const TMenuItem&) = delete;
    TMenuItem& operator=(const TMenuItem&) = delete;
    ~TMenuItem() override;

    std::string Caption;
    TShortCut ShortCut = 0;
    int HelpContext = 0;
    bool Enabled = true;
    bool Visible = true;
    bool Checked = false;
    TNotifyEvent OnClick;

    bool IsLine() const { return Caption == "-"; }
    // The caption without the "&" marks ("&&" stays one "&").
    std::string PlainCaption() const;

    // Appends a child that the caller keeps (a member of the form).
    void Add(TMenuItem* item);
    // Appends a child that this item owns; returns it.
    TMenuItem* Add(const std::string& caption, TShortCut shortCut = 0);
    int Count() const { return static_cast<int>(items_.size()); }
    TMenuItem* Items(int index) const;  // null out of range
    TMenuItem* Parent() const { return parent_; }

    // Runs OnClick.
    void Click();
    // The user chose the item: an enabled item without children runs Click.
    void UserClick();
    // The enabled, visible item of this subtree with `shortCut`, or null.
    TMenuItem* FindShortCut(TShortCut shortCut);

  private:
    std::vector<TMenuItem*> items_;
    std::vector<std::unique_ptr<TMenuItem>> owned_;
    TMenuItem* parent_ = nullptr;
};

class TMainMenu : public TComponent {
  public:
    TMenuItem Items;  // the menu bar: its children are the top-level menus
};

}  // namespace vcl
