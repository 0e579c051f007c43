#pragma once
// Qt's keys and modifiers in the forms' terms (Windows virtual-key numbers).

#include <Qt>

#include "vcl/keys.h"

namespace vclqt {

// The virtual-key number of a Qt key; 0 for a key the forms have no name for.
vcl::Word virtualKey(int qtKey);

vcl::TShiftState shiftState(Qt::KeyboardModifiers modifiers);

// The text Qt shows for a menu shortcut ("F3", "Ctrl+A"); empty for none.
QString shortCutText(vcl::TShortCut shortCut);

}  // namespace vclqt
