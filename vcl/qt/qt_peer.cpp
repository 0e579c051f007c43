/*
 * Mirrors the forms' model in Qt widgets and carries the user's input back to it. Each shown form
 * gets a FormWindow with a menu bar and a client area. makeTree makes one widget per control
 * through that control's ControlMirror, and sync brings the widgets up to the model's state
 * through writeWidgets. Qt signals, the application-wide event filter, focus changes and timers
 * reach the model through user(...), and the handlers skip events while the peer is syncing, so
 * the model's own changes are not sent back to it. The maps windows_, mirrors_, focused_, timers_
 * and shownOrder_ are keyed by model objects and are emptied of each object in controlDestroyed
 * and timerDestroyed.
 */
#include "vcl/qt/qt_peer.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "platform/cursor.h"
#include "vcl/form.h"
#include "vcl/menu.h"
#include "vcl/qt/control_mirrors.h"
#include "vcl/qt/qt_font.h"
#include "vcl/qt/qt_keys.h"
#include "vcl/qt/qt_text.h"
#include "vcl/std_controls.h"
#include "vcl/timer.h"

namespace vclqt {

namespace {

// The model's bar height is fixed, whatever height Qt's menu bar would give itself.
int menuBarHeight(const vcl::TForm& form) { return form.Menu() ? vcl::MENU_BAR_HEIGHT : 0; }

}  // namespace

// The top-level window of a form: the menu bar at the top, the client area
// below it. Its size is the client size and the menu bar; the model's outer
// size adds the fixed frame.
class FormWindow : public QWidget {
  public:
    FormWindow(QtPeer& peer, vcl::TForm& form) : peer_(peer), form_(form) {
        // The window must outlive a user's close: closeEvent hands the close to the model, and the
        // peer deletes windows itself.
        setAttribute(Qt::WA_DeleteOnClose, false);
        client = new QWidget(this);
    }

    QMenuBar* menuBar = nullptr;
    QWidget* client = nullptr;
    std::map<vcl::TMenuItem*, QAction*> items;
    // Set just before the peer deletes the window, so that closeEvent accepts instead of asking
    // the model.
    bool closingFromModel = false;

    vcl::TForm& form() { return form_; }

    // The window's size for the model's outer size.
    QSize expectedSize() const {
        // The frame is left out: a 300x200 client with a menu gives 300 by 200 + MENU_BAR_HEIGHT.
        return QSize(form_.ClientWidth(), form_.ClientHeight() + menuBarHeight(form_));
    }

  protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        // Children are laid out even when the resize came from the model.
        layoutInside();
        // Resizes made by sync, or already matching the model, go no further; otherwise each model
        // resize would come back as the user's.
        if (peer_.syncing() || !isVisible() || size() == expectedSize()) return;
        // Back to the outer size: a 320x240 window gives 320 + 2*FRAME_SIDE by 240 + FRAME_TOP +
        // FRAME_SIDE.
        const int width = size().width() + 2 * vcl::FRAME_SIDE;
        const int height = size().height() + vcl::FRAME_TOP + vcl::FRAME_SIDE;
        peer_.user([&] { form_.UserResize(width, height); });
    }
    void moveEvent(QMoveEvent* event) override {
        QWidget::moveEvent(event);
        if (peer_.syncing() || !isVisible()) return;
        // The frame's corner, the same measure by which syncForm compares and moves the window.
        const QPoint place = frameGeometry().topLeft();
        if (place == QPoint(form_.Left(), form_.Top())) return;
        peer_.user([&] { form_.UserMove(place.x(), place.y()); });
    }
    void closeEvent(QCloseEvent* event) override {
        if (closingFromModel) {
            event->accept();
            return;
        }
        // The window stays; UserClose decides whether the form hides or goes.
        event->ignore();
        peer_.user([&] { form_.UserClose(); });
    }

  public:
    void layoutInside() {
        const int bar = menuBarHeight(form_);
        if (menuBar) menuBar->setGeometry(0, 0, width(), bar);
        // max keeps the client's height at 0 or more when the window is shorter than the bar.
        client->setGeometry(0, bar, width(), std::max(0, height() - bar));
    }

  private:
    QtPeer& peer_;
    vcl::TForm& form_;
};

QtPeer::QtPeer() {
    // Closing windows must not end Qt; the model's loop decides when to stop.
    QApplication::setQuitOnLastWindowClosed(false);
    QFont font = QApplication::font();
    font.setFamilies(japaneseFamilies());
    // The default for widgets: 12-pixel Japanese text; syncControl gives each control its own font
    // through fontFor.
    font.setPixelSize(12);
    QApplication::setFont(font);
    // With no screen, the model's Screen sizes stay as they were.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        vcl::Screen.Width = screen->geometry().width();
        vcl::Screen.Height = screen->geometry().height();
    }
    // A filter on the application sees the events of every object, so keys and clicks on any
    // widget reach eventFilter.
    qApp->installEventFilter(this);
    // Qt's cursor position is read on demand; the destructor clears this source before the peer
    // goes.
    platform::setCursorSource([] {
        const QPoint place = QCursor::pos();
        return platform::CursorPosition{place.x(), place.y()};
    });
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget* old, QWidget* now) { focusChanged(old, now); });
    vcl::Application.SetPeer(this);
}

QtPeer::~QtPeer() {
    // Unregisters only while it is still the registered peer.
    if (vcl::Application.GetPeer() == this) vcl::Application.SetPeer(nullptr);
    qApp->removeEventFilter(this);
    platform::setCursorSource(nullptr);
    // A deleted QTimer leaves its parent's children, so the peer's own destructor does not delete
    // it twice.
    for (auto& [timer, qtimer] : timers_) delete qtimer;
    writeWidgets([&] {
        for (auto& [form, window] : windows_) {
            window->closingFromModel = true;
            delete window;
        }
    });
}

QWidget* QtPeer::widgetOf(vcl::TControl* control) const {
    const auto found = mirrors_.find(control);
    // The QPointer reads null once a Qt parent has deleted the widget.
    return found == mirrors_.end() ? nullptr : found->second.widget.data();
}

QWidget* QtPeer::windowOf(vcl::TForm* form) const {
    const auto found = windows_.find(form);
    return found == windows_.end() ? nullptr : found->second;
}

vcl::TControl* QtPeer::controlOf(QWidget* widget) const {
    // Climbs through parents, so a click on an inner part of a control's widget still finds the
    // control; each level scans all mirrors.
    for (QWidget* w = widget; w; w = w->parentWidget())
        for (const auto& [control, mirror] : mirrors_)
            if (mirror.widget == w) return control;
    return nullptr;
}

// ---- loops and timers

void QtPeer::runLoop(const std::function<bool()>& done) {
    ++loopDepth_;
    // The model's state is put on screen before the first wait.
    sync();
    while (!done()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    --loopDepth_;
}

void QtPeer::processEvents() {
    QCoreApplication::processEvents();
    sync();
}

void QtPeer::timerChanged(vcl::TTimer& timer) {
    // The first call adds a null entry, filled on the next line.
    QTimer*& qtimer = timers_[&timer];
    if (!qtimer) {
        qtimer = new QTimer(this);
        // Qt's default coarse timers may stray from the interval; precise ones keep it.
        qtimer->setTimerType(Qt::PreciseTimer);
        // The TTimer is captured by reference; timerDestroyed disconnects the QTimer before the
        // TTimer goes.
        connect(qtimer, &QTimer::timeout, this, [this, &timer] { user([&] { timer.Tick(); }); });
    }
    // An interval of 0 stops the timer as disabling does.
    if (timer.Enabled() && timer.Interval() > 0)
        qtimer->start(timer.Interval());
    else
        qtimer->stop();
}

void QtPeer::timerDestroyed(vcl::TTimer& timer) {
    const auto found = timers_.find(&timer);
    if (found == timers_.end()) return;
    // A timer may go inside its own tick: the QTimer goes later (with the
    // peer at the latest), never to fire again.
    found->second->stop();
    // Disconnected at once, so no timeout still pending reaches the destroyed TTimer.
    found->second->disconnect();
    found->second->deleteLater();
    timers_.erase(found);
}

// ---- forms

void QtPeer::formShown(vcl::TForm& form) {
    // The first show adds a null entry, and the window is made once.
    FormWindow*& window = windows_[&form];
    if (!window) {
        window = new FormWindow(*this, form);
        if (form.Menu()) {
            window->menuBar = new QMenuBar(window);
            // The bar stays inside the window, where layoutInside places it at the model's height.
            window->menuBar->setNativeMenuBar(false);
            // A std::function, so that the lambda can call itself for submenus.
            std::function<void(vcl::TMenuItem&, QWidget*)> addItems = [&](vcl::TMenuItem& parent,
                                                                          QWidget* menu) {
                for (int i = 0; i < parent.Count(); ++i) {
                    vcl::TMenuItem* item = parent.Items(i);
                    QAction* action = nullptr;
                    if (item->IsLine()) {
                        action = new QAction(menu);
                        action->setSeparator(true);
                    } else if (item->Count() > 0) {
                        // A submenu stands in its parent and in items by its menuAction.
                        auto* sub = new QMenu(toQt(item->Caption), menu);
                        action = sub->menuAction();
                        addItems(*item, sub);
                    } else {
                        action = new QAction(menu);
                        // Only leaf items report clicks.
                        connect(action, &QAction::triggered, this,
                                [this, item] { user([item] { item->UserClick(); }); });
                    }
                    menu->addAction(action);
                    window->items[item] = action;
                }
            };
            // The root item's children become the bar's entries.
            addItems(form.Menu()->Items, window->menuBar);
        }
        // Controls added later are made by syncForm's own makeTree.
        makeTree(form, window->client);
    }
    // Set at each show, since the same form may be shown modal once and not the next time.
    window->setWindowModality(form.Modal() ? Qt::ApplicationModal : Qt::NonModal);
    writeWidgets([&] { syncForm(form, *window); });
    window->show();
    // The form moves to the end of the shown order, with no duplicate.
    shownOrder_.erase(std::remove(shownOrder_.begin(), shownOrder_.end(), &form),
                      shownOrder_.end());
    shownOrder_.push_back(&form);
    if (QGuiApplication::platformName() != "offscreen") window->raise();
    window->activateWindow();
}

void QtPeer::formHidden(vcl::TForm& form) {
    const auto found = windows_.find(&form);
    if (found == windows_.end()) return;
    // Read before hiding, which ends the window's active state.
    const bool wasActive = found->second->isActiveWindow();
    writeWidgets([&] { found->second->hide(); });
    // As on Windows, when the active form hides, the form shown last before
    // it becomes the active one again (the main window after a dialog),
    // whatever the window manager does.
    shownOrder_.erase(std::remove(shownOrder_.begin(), shownOrder_.end(), &form),
                      shownOrder_.end());
    // Searches back from the last shown form; the first still Visible is activated, and nothing
    // happens when the hidden form was not active.
    for (auto last = shownOrder_.rbegin(); wasActive && last != shownOrder_.rend(); ++last)
        if ((*last)->Visible) {
            if (QWidget* window = windowOf(*last)) window->activateWindow();
            break;
        }
}

void QtPeer::minimize() {
    if (vcl::TForm* main = vcl::Application.MainForm())
        if (QWidget* window = windowOf(main)) window->showMinimized();
}

void QtPeer::showMessage(const std::string& caption, const std::string& text) {
    QMessageBox box(QMessageBox::Critical, toQt(caption), toQt(text), QMessageBox::Ok);
    box.exec();
    // The box ran its own loop, in which the model may have changed.
    sync();
}

void QtPeer::controlDestroyed(vcl::TControl& control) {
    // A form is told from its base's destructor, where it is no longer a
    // TForm to dynamic_cast: compare addresses.
    for (auto found = windows_.begin(); found != windows_.end(); ++found) {
        if (static_cast<vcl::TControl*>(found->first) != &control) continue;
        found->second->closingFromModel = true;
        // focused_ and shownOrder_ are emptied of the form as well, so no pointer to it stays.
        writeWidgets([&] { delete found->second; });
        focused_.erase(found->first);
        shownOrder_.erase(std::remove(shownOrder_.begin(), shownOrder_.end(), found->first),
                          shownOrder_.end());
        windows_.erase(found);
        // A form has one window.
        break;
    }
    const auto found = mirrors_.find(&control);
    if (found == mirrors_.end()) return;
    // QPointer: null when a parent took it already.
    writeWidgets([&] { delete found->second.widget.data(); });
    mirrors_.erase(found);
}

// ---- making the widgets

void QtPeer::makeTree(vcl::TWinControl& parent, QWidget* parentWidget) {
    for (vcl::TControl* child : parent.Controls()) {
        // A new control gets an empty Mirror here; its kind is chosen once, when its widget is
        // made.
        Mirror& mirror = mirrors_[child];
        if (!mirror.widget) {
            mirror.kind = &mirrorOf(child->Kind());
            mirror.widget = mirror.kind->make(*this, *child, parentWidget);
        }
        // A windowed child's children go inside its widget.
        if (auto* win = dynamic_cast<vcl::TWinControl*>(child)) makeTree(*win, mirror.widget);
    }
}

// ---- showing the model

void QtPeer::sync() {
    // While syncing_ is set, a call reached from the peer's own writes returns at once instead of
    // nesting.
    if (syncing_) return;
    writeWidgets([&] {
        for (auto& [form, window] : windows_)
            if (form->Visible) syncForm(*form, *window);
    });
    // Focus comes after all forms are written; syncFocus wraps its own write.
    for (auto& [form, window] : windows_)
        if (form->Visible) syncFocus(*form);
}

void QtPeer::syncForm(vcl::TForm& form, FormWindow& window) {
    const QString title = toQt(form.Caption);
    if (window.windowTitle() != title) window.setWindowTitle(title);
    // Only the sizeable styles let the user resize; the others are held at the expected size.
    const bool fixed = form.BorderStyle != vcl::TFormBorderStyle::bsSizeable &&
                       form.BorderStyle != vcl::TFormBorderStyle::bsSizeToolWin;
    const QSize size = window.expectedSize();
    if (fixed) {
        if (window.minimumSize() != size || window.maximumSize() != size) window.setFixedSize(size);
    } else if (window.size() != size) {
        // Limits left by an earlier fixed style are lifted.
        window.setMinimumSize(0, 0);
        window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        window.resize(size);
    }
    // Resized again, for a fixed window or one that the limits clamped.
    if (window.size() != size) window.resize(size);
    if (window.frameGeometry().topLeft() != QPoint(form.Left(), form.Top()))
        window.move(form.Left(), form.Top());
    window.layoutInside();
    const QFont font = fontFor(form.Font);
    if (window.client->font() != font) window.client->setFont(font);
    for (auto& [item, action] : window.items) {
        if (item->IsLine()) continue;
        QString text = toQt(item->Caption);
        const QString keys = shortCutText(item->ShortCut);
        // Qt shows the text after the tab as the item's shortcut: "Open\tCtrl+O".
        if (!keys.isEmpty()) text += "\t" + keys;
        if (action->text() != text) action->setText(text);
        action->setEnabled(item->Enabled);
        action->setVisible(item->Visible);
        // An unchecked item is not checkable, so it shows no check mark.
        action->setCheckable(item->Checked);
        action->setChecked(item->Checked);
    }
    makeTree(form, window.client);  // controls added since the form was first shown
    syncTree(form);
}

void QtPeer::syncTree(vcl::TWinControl& parent) {
    for (vcl::TControl* child : parent.Controls()) {
        Mirror& mirror = mirrors_[child];
        // A control with no widget yet is passed over.
        if (!mirror.widget) continue;
        syncControl(*child, mirror);
        if (auto* win = dynamic_cast<vcl::TWinControl*>(child)) syncTree(*win);
    }
}

void QtPeer::syncControl(vcl::TControl& control, Mirror& mirror) {
    QWidget* widget = mirror.widget;
    const QRect bounds = mirror.kind->bounds(control);
    // Each property is compared before it is set, so an unchanged control raises no Qt events.
    if (widget->geometry() != bounds) widget->setGeometry(bounds);
    const bool visible = control.ShownInParent();
    // isVisibleTo reads the widget's own flag against its parent, whether or not the window itself
    // is shown.
    if (widget->isVisibleTo(widget->parentWidget()) != visible) widget->setVisible(visible);
    if (widget->isEnabled() != control.Enabled) widget->setEnabled(control.Enabled);
    const QFont font = fontFor(control.Font);
    if (widget->font() != font) widget->setFont(font);
    // The kind's own state comes after the common properties.
    mirror.kind->sync(control, *widget);
}

void QtPeer::syncFocus(vcl::TForm& form) {
    form.MoveFocusFromHiddenControl();  // a control hidden by code since the last call
    vcl::TWinControl* active = form.ActiveControl;
    vcl::TWinControl*& shown = focused_[&form];
    // focused_ holds what Qt was last given; only a change moves Qt's focus, so a sync leaves the
    // user's focus alone.
    if (active == shown) return;
    shown = active;
    // With no active control, the focus goes to the window itself.
    QWidget* widget = active ? widgetOf(active) : windowOf(&form);
    if (widget) writeWidgets([&] { widget->setFocus(Qt::OtherFocusReason); });
}

// ---- the user's input

void QtPeer::focusChanged(QWidget* old, QWidget* now) {
    // Focus moves made by the peer's own writes are not taken as the user's.
    if (syncing_ || (!now && !old)) return;
    // Focus going to no widget leaves the window of the one that had it
    // with its own focus widget: still that one when the window merely
    // became inactive, none when the focus was taken from it.
    QWidget* top = (now ? now : old)->window();
    QWidget* focus = now ? now : top->focusWidget();
    for (auto& [form, window] : windows_) {
        // Only the form whose window holds the focus is updated.
        if (top != window) continue;
        vcl::TControl* control = controlOf(focus);
        auto* win = dynamic_cast<vcl::TWinControl*>(control);
        // Climbs to the nearest windowed control, since only a TWinControl can be ActiveControl.
        while (control && !win) {
            control = control->Parent();
            win = dynamic_cast<vcl::TWinControl*>(control);
        }
        // The form itself means no control has the focus.
        if (win == form) win = nullptr;
        // focused_ is updated as well, so syncFocus does not send this focus back to Qt.
        focused_[form] = win;
        form->ActiveControl = win;
        form->MoveFocusFromHiddenControl();  // shown at the next sync
    }
}

vcl::TControl* QtPeer::clickableControl(QWidget* widget) const {
    // Buttons, check boxes, tabs and headers report their clicks as signals.
    for (const auto& [control, mirror] : mirrors_)
        if (mirror.widget == widget) return mirror.kind->clickable ? control : nullptr;
    return nullptr;
}

bool QtPeer::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            // keyEvent's result decides whether the widget gets the key as well.
            if (watched->isWidgetType()) return keyEvent(static_cast<QWidget*>(watched), event);
            return false;
        case QEvent::MouseButtonRelease: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton || !watched->isWidgetType()) return false;
            auto* widget = static_cast<QWidget*>(watched);
            vcl::TControl* control = clickableControl(widget);
            // A click is a left release inside the widget; a drag released outside it is none.
            if (control && widget->rect().contains(mouse->position().toPoint()))
                user([&] { control->UserClick(); });
            // The widget still gets the event.
            return false;
        }
        case QEvent::MouseButtonDblClick: {
            if (!watched->isWidgetType()) return false;
            if (vcl::TControl* control = clickableControl(static_cast<QWidget*>(watched)))
                user([&] { control->UserDblClick(); });
            return false;
        }
        default:
            return false;
    }
}

bool QtPeer::keyEvent(QWidget* receiver, QEvent* event) {
    // Qt hands a key to the focused widget (the active window itself when
    // nothing in it has focus) and then to its parents; the form sees it
    // once, at the first of them.
    auto* window = dynamic_cast<FormWindow*>(receiver->window());
    if (!window) return false;
    QWidget* focus = QApplication::focusWidget();
    // With focus in an edit of this window, only the edit's event passes; otherwise only the
    // window's own.
    if (receiver != (focus && focus->window() == window ? focus : window)) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const vcl::Word code = virtualKey(key->key(), key->modifiers());
    // Keys with no virtual key, and keys during syncing, are left to Qt.
    if (code == 0 || syncing_) return false;
    const vcl::TShiftState shift = shiftState(key->modifiers());
    vcl::TForm& form = window->form();
    if (event->type() == QEvent::KeyRelease) {
        // Auto-repeat sends each press as KeyDown, but its releases are skipped.
        if (key->isAutoRepeat()) return false;
        user([&] { form.UserKeyUp(code, shift); });
        return false;
    }
    // Keys the form takes itself never reach the widget as well.
    bool taken = code == vcl::VK_F1;
    if (form.Menu() && form.Menu()->Items.FindShortCut(vcl::ShortCut(code, shift))) taken = true;
    if (code == vcl::VK_RETURN) {
        auto* memo = dynamic_cast<vcl::TMemo*>(form.ActiveControl);
        // For Return, only this test counts: Return is taken unless the active control is a memo
        // with WantReturns.
        taken = !(memo && memo->WantReturns);
    }
    if (code == vcl::VK_ESCAPE && form.CancelButton()) taken = true;
    // The form gets KeyDown for every mapped key, taken or not.
    user([&] { form.UserKeyDown(code, shift); });
    return taken;
}

}  // namespace vclqt
