#pragma once
// A status bar with its panels, aligned to the bottom of its form.

#include <memory>
#include <string>
#include <vector>

#include "vcl/control.h"

namespace vcl {

class TStatusPanel {
  public:
    std::string Text;
    int Width = 50;
};

class TStatusPanels {
  public:
    TStatusPanel* Add();
    int Count() const { return static_cast<int>(panels_.size()); }
    TStatusPanel* Items(int index) const;  // null out of range
    TStatusPanel& operator[](int index) const { return *panels_.at(index); }
    void Clear() { panels_.clear(); }

  private:
    std::vector<std::unique_ptr<TStatusPanel>> panels_;
};

class TStatusBar : public TWinControl {
  public:
    // Aligned to the bottom, 19 pixels high.
    explicit TStatusBar(TWinControl* parent = nullptr);
    ControlKind Kind() const override { return ControlKind::STATUS_BAR; }

    TStatusPanels Panels;
    bool SimplePanel = false;
    std::string SimpleText;
};

}  // namespace vcl
