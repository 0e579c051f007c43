/*
 * Each panel is heap-owned by its list, so the pointers that Add and Items hand out stay valid
 * while more panels are added, until Clear.
 */
#include "vcl/status_bar.h"

namespace vcl {

TStatusPanel* TStatusPanels::Add() {
    panels_.push_back(std::make_unique<TStatusPanel>());
    return panels_.back().get();
}

TStatusPanel* TStatusPanels::Items(int index) const {
    // A negative or too large index gives null rather than throwing, unlike operator[].
    return index >= 0 && index < Count() ? panels_[index].get() : nullptr;
}

TStatusBar::TStatusBar(TWinControl* parent) : TWinControl(parent) {
    SetHeight(19);
    SetAlign(TAlign::alBottom);
}

}  // namespace vcl
