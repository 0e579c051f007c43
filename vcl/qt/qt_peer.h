#pragma once
// The Qt 6 Widgets peer: mirrors every shown form of the model in a real
// window and feeds the user's actions back through the model's User...
// entry points. The model stays the truth: after every call into it (a user
// action, a timer tick) the peer re-reads it into the widgets.

#include <QObject>
#include <QPointer>
#include <QString>
#include <map>
#include <memory>
#include <vector>

#include "vcl/application.h"
#include "vcl/peer.h"

class QTimer;
class QWidget;

namespace vclqt {

class FormWindow;
struct ControlMirror;

class QtPeer : public QObject, public vcl::Peer {
  public:
    // Needs a QApplication. Installs itself in vcl::Application, takes the
    // screen size from the primary screen and a Japanese font for every text;
    // the destructor removes the peer and every widget it made.
    QtPeer();
    ~QtPeer() override;
    QtPeer(const QtPeer&) = delete;
    QtPeer& operator=(const QtPeer&) = delete;

    // The widget that shows `control`, null while its form was never shown.
    QWidget* widgetOf(vcl::TControl* control) const;
    // The top-level window of a form, null while it was never shown.
    QWidget* windowOf(vcl::TForm* form) const;

    // vcl::Peer
    void runLoop(const std::function<bool()>& done) override;
    void processEvents() override;
    void formShown(vcl::TForm& form) override;
    void formHidden(vcl::TForm& form) override;
    void sync() override;
    void controlDestroyed(vcl::TControl& control) override;
    void timerChanged(vcl::TTimer& timer) override;
    void timerDestroyed(vcl::TTimer& timer) override;
    void minimize() override;
    void showMessage(const std::string& caption, const std::string& text) override;

    // Runs a call into the model that the user's action asked for, then
    // shows the model's new state. Calls made while the peer writes into
    // the widgets (Qt echoes them as signals) are dropped.
    template <class Call>
    void user(Call call) {
        if (syncing_) return;
        call();
        sync();
    }
    bool syncing() const { return syncing_; }

    // Runs a change the peer makes to its widgets: the focus changes and
    // signals Qt raises meanwhile are its echo, not the user's.
    template <class Write>
    void writeWidgets(Write write) {
        const bool wasSyncing = syncing_;
        syncing_ = true;
        write();
        syncing_ = wasSyncing;
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    friend class FormWindow;
    // A control's widget, and the mirror of its kind, chosen when it was made.
    struct Mirror {
        QPointer<QWidget> widget;
        const ControlMirror* kind = nullptr;
    };

    void makeTree(vcl::TWinControl& parent, QWidget* parentWidget);
    // Called inside writeWidgets.
    void syncForm(vcl::TForm& form, FormWindow& window);
    void syncTree(vcl::TWinControl& parent);
    void syncControl(vcl::TControl& control, Mirror& mirror);
    void syncFocus(vcl::TForm& form);
    bool keyEvent(QWidget* receiver, QEvent* event);
    void focusChanged(QWidget* old, QWidget* now);
    vcl::TControl* controlOf(QWidget* widget) const;
    // The label, picture, status bar or panel that `widget` shows, or null.
    vcl::TControl* clickableControl(QWidget* widget) const;

    std::map<vcl::TControl*, Mirror> mirrors_;
    std::map<vcl::TForm*, FormWindow*> windows_;
    std::map<vcl::TForm*, vcl::TWinControl*> focused_;  // ActiveControl as last shown
    std::map<vcl::TTimer*, QTimer*> timers_;
    std::vector<vcl::TForm*> shownOrder_;  // the shown forms, the last shown last
    bool syncing_ = false;
    int loopDepth_ = 0;
};

}  // namespace vclqt
