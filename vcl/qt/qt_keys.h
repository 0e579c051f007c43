#pragma once
// Qt's keys and modifiers in the forms' terms (Windows virtual-key numbers).

#include <Qt>

#include "vcl/keys.h"

namespace vclqt {

// The virtual-key number of a Qt key (a digit of the keypad is told by its
// modifier); 0 for a key the forms have no name for.
vcl::Word virtualKey(int qtKey, Qt::KeyboardModifiers modifiers);

vcl::TShiftState shiftState(Qt::KeyboardModifiers modifiers);

// The text Qt shows for a menu shortcut ("F3", "Ctrl+A"); empty for none.
QString shortCutText(vcl::TShortCut shortCut);

}  // namespace vclqt
