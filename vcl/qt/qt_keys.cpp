/*
 * Translates between Qt's key codes and the forms' Windows virtual-key numbers: virtualKey and
 * shiftState turn a Qt key event into a key and a shift state, and shortCutText turns a shortcut
 * into the text a menu shows beside its item. A key with no entry gives 0 or empty text.
 */
#include "vcl/qt/qt_keys.h"

#include <QString>

namespace vclqt {

vcl::Word virtualKey(int qtKey, Qt::KeyboardModifiers modifiers) {
    // The keypad's digits are keys of their own (VK_NUMPAD0 to 9), as Windows
    // names them; Qt tells them only by the keypad modifier.
    if (Qt::Key_0 <= qtKey && qtKey <= Qt::Key_9) {
        // Qt's digit codes run on from Key_0 as ASCII does, so keypad 7 gives VK_NUMPAD0 + 7 and
        // the top-row 7 gives '7'.
        const vcl::Word first = (modifiers & Qt::KeypadModifier) ? vcl::VK_NUMPAD0 : '0';
        return static_cast<vcl::Word>(first + qtKey - Qt::Key_0);
    }
    // A letter is its uppercase ASCII code whether shift is down or not; shift comes separately
    // from shiftState.
    if (Qt::Key_A <= qtKey && qtKey <= Qt::Key_Z)
        return static_cast<vcl::Word>('A' + qtKey - Qt::Key_A);
    // Keys past F12 are not in this range and fall through to the switch's 0.
    if (Qt::Key_F1 <= qtKey && qtKey <= Qt::Key_F12)
        return static_cast<vcl::Word>(vcl::VK_F1 + qtKey - Qt::Key_F1);
    switch (qtKey) {
        case Qt::Key_Backspace:
            return vcl::VK_BACK;
        case Qt::Key_Tab:
        // Qt reports Shift+Tab as Backtab; the forms see Tab with ssShift.
        case Qt::Key_Backtab:
            return vcl::VK_TAB;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return vcl::VK_RETURN;
        case Qt::Key_Shift:
            return vcl::VK_SHIFT;
        case Qt::Key_Control:
            return vcl::VK_CONTROL;
        case Qt::Key_Alt:
            return vcl::VK_MENU;
        case Qt::Key_Escape:
            return vcl::VK_ESCAPE;
        case Qt::Key_Space:
            return vcl::VK_SPACE;
        case Qt::Key_Left:
            return vcl::VK_LEFT;
        case Qt::Key_Up:
            return vcl::VK_UP;
        case Qt::Key_Right:
            return vcl::VK_RIGHT;
        case Qt::Key_Down:
            return vcl::VK_DOWN;
        case Qt::Key_Delete:
            return vcl::VK_DELETE;
        default:
            return 0;
    }
}

vcl::TShiftState shiftState(Qt::KeyboardModifiers modifiers) {
    // The Meta and keypad modifiers are dropped.
    vcl::TShiftState shift = 0;
    if (modifiers & Qt::ShiftModifier) shift |= vcl::ssShift;
    if (modifiers & Qt::ControlModifier) shift |= vcl::ssCtrl;
    if (modifiers & Qt::AltModifier) shift |= vcl::ssAlt;
    return shift;
}

QString shortCutText(vcl::TShortCut shortCut) {
    // The low byte is the key, the bits above it the modifiers: scCtrl | 'A' gives "Ctrl+A".
    const int key = shortCut & 0xFF;
    if (key == 0) return QString();
    QString text;
    if (shortCut & vcl::scCtrl) text += "Ctrl+";
    if (shortCut & vcl::scAlt) text += "Alt+";
    if (shortCut & vcl::scShift) text += "Shift+";
    // VK_F1 + 2 gives "F3".
    if (vcl::VK_F1 <= key && key <= vcl::VK_F12)
        return text + "F" + QString::number(key - vcl::VK_F1 + 1);
    if (('0' <= key && key <= '9') || ('A' <= key && key <= 'Z')) return text + QChar(key);
    switch (key) {
        case vcl::VK_SPACE:
            return text + "Space";
        case vcl::VK_DELETE:
            return text + "Del";
        case vcl::VK_RETURN:
            return text + "Enter";
        case vcl::VK_ESCAPE:
            return text + "Esc";
        default:
            // A key with no name here shows no text at all, even with modifiers set.
            return QString();
    }
}

}  // namespace vclqt
