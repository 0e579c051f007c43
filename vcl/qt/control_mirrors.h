#pragma once
// How each kind of control shows in Qt: one pair of functions a kind, the
// one making the widget, the other bringing it up to the model's state. The
// peer picks a control's mirror once, by the kind the control names, when it
// makes the widget, and keeps it beside the widget.

#include <QRect>

#include "vcl/control.h"

class QWidget;

namespace vclqt {

class QtPeer;

struct ControlMirror {
    // A new widget for `control` inside `parent`; the user's actions on it
    // reach the model through `peer`.
    QWidget* (*make)(QtPeer& peer, vcl::TControl& control, QWidget* parent);
    // Shows the state of the kind's own (the peer sets the bounds,
    // visibility, enabled state and font every control has).
    void (*sync)(vcl::TControl& control, QWidget& widget);
    // Where the widget stands in its parent.
    QRect (*bounds)(const vcl::TControl& control);
    // Qt gives no signal for a click on the widget: the peer's event filter
    // passes it to the model.
    bool clickable;
};

const ControlMirror& mirrorOf(vcl::ControlKind kind);

}  // namespace vclqt
