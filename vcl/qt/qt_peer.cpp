#include "vcl/qt/qt_peer.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTableView>
#include <QTextBlock>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "platform/cursor.h"
#include "vcl/form.h"
#include "vcl/header_control.h"
#include "vcl/image.h"
#include "vcl/menu.h"
#include "vcl/page_control.h"
#include "vcl/qt/grid_model.h"
#include "vcl/qt/qt_keys.h"
#include "vcl/qt/qt_text.h"
#include "vcl/status_bar.h"
#include "vcl/std_controls.h"
#include "vcl/string_grid.h"
#include "vcl/timer.h"

namespace vclqt {

namespace {

int menuBarHeight(const vcl::TForm& form) { return form.Menu() ? vcl::kMenuBarHeight : 0; }

// The Windows text of a memo ("\r\n" line ends) and Qt's ("\n").
QString memoToQt(const std::string& text) {
    QString converted = toQt(text);
    converted.replace("\r\n", "\n");
    return converted;
}

std::string memoFromQt(const QString& text) {
    QString windows = text;
    windows.replace("\n", "\r\n");
    return fromQt(windows);
}

// Positions: the model counts bytes of its Shift-JIS text, Qt characters.
int bytesBefore(const QString& text, int characters) {
    return static_cast<int>(fromQt(text.left(characters)).size());
}

int charactersBefore(const std::string& sjis, int bytes, bool memo) {
    bytes = std::clamp(bytes, 0, static_cast<int>(sjis.size()));
    const std::string head = sjis.substr(0, static_cast<size_t>(bytes));
    return static_cast<int>((memo ? memoToQt(head) : toQt(head)).size());
}

// Japanese text needs a Japanese font: the usual Debian families by name,
// then the first family the font database knows for Japanese.
QStringList japaneseFamilies() {
    static const QStringList families = [] {
        QStringList list = {"IPAGothic", "IPAPGothic", "Noto Sans CJK JP", "VL Gothic",
                            "TakaoGothic"};
        const QStringList known = QFontDatabase::families(QFontDatabase::Japanese);
        if (!known.isEmpty()) list.append(known.first());
        return list;
    }();
    return families;
}

QFont fontFor(const vcl::TFont& font) {
    QFont qfont;
    qfont.setFamilies(japaneseFamilies());
    // Windows' "System" is a raster font of one size, whatever height a form
    // asks for: characters 14 pixels high in a 16-pixel cell.
    const int height = font.Name == "System" ? 14
                       : font.Height < 0     ? -font.Height
                                             : font.Height * 4 / 5;
    qfont.setPixelSize(std::max(1, height));
    return qfont;
}

}  // namespace

// The top-level window of a form: the menu bar at the top, the client area
// below it. Its size is the client size and the menu bar; the model's outer
// size adds the fixed frame.
class FormWindow : public QWidget {
  public:
    FormWindow(QtPeer& peer, vcl::TForm& form) : peer_(peer), form_(form) {
        setAttribute(Qt::WA_DeleteOnClose, false);
        client = new QWidget(this);
    }

    QMenuBar* menuBar = nullptr;
    QWidget* client = nullptr;
    std::map<vcl::TMenuItem*, QAction*> items;
    bool closingFromModel = false;

    vcl::TForm& form() { return form_; }

    // The window's size for the model's outer size.
    QSize expectedSize() const {
        return QSize(form_.ClientWidth(), form_.ClientHeight() + menuBarHeight(form_));
    }

  protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        layoutInside();
        if (peer_.syncing() || !isVisible() || size() == expectedSize()) return;
        const int width = size().width() + 2 * vcl::kFrameSide;
        const int height = size().height() + vcl::kFrameTop + vcl::kFrameSide;
        peer_.user([&] { form_.UserResize(width, height); });
    }
    void moveEvent(QMoveEvent* event) override {
        QWidget::moveEvent(event);
        if (peer_.syncing() || !isVisible()) return;
        const QPoint place = frameGeometry().topLeft();
        if (place == QPoint(form_.Left(), form_.Top())) return;
        peer_.user([&] { form_.UserMove(place.x(), place.y()); });
    }
    void closeEvent(QCloseEvent* event) override {
        if (closingFromModel) {
            event->accept();
            return;
        }
        event->ignore();
        peer_.user([&] { form_.UserClose(); });
    }

  public:
    void layoutInside() {
        const int bar = menuBarHeight(form_);
        if (menuBar) menuBar->setGeometry(0, 0, width(), bar);
        client->setGeometry(0, bar, width(), std::max(0, height() - bar));
    }

  private:
    QtPeer& peer_;
    vcl::TForm& form_;
};

namespace {

// A control's widget, typed.
template <class W>
W* as(QWidget* widget) {
    return static_cast<W*>(widget);
}

void setTextIfChanged(QLabel* label, const QString& text) {
    if (label->text() != text) label->setText(text);
}

// The page control's widget: its tab row, and the sheets as its children.
class PageWidget : public QWidget {
  public:
    explicit PageWidget(QWidget* parent) : QWidget(parent), tabs(new QTabBar(this)) {
        tabs->setDrawBase(true);
        tabs->setExpanding(false);
        tabs->setFocusPolicy(Qt::TabFocus);
    }
    QTabBar* tabs;
};

// The header control's widget: Qt's header needs a model for its sections.
class HeaderWidget : public QHeaderView {
  public:
    explicit HeaderWidget(QWidget* parent)
        : QHeaderView(Qt::Horizontal, parent), sections(new QStandardItemModel(this)) {
        setModel(sections);
        setSectionResizeMode(QHeaderView::Interactive);
        setStretchLastSection(false);
        setMinimumSectionSize(0);
        setHighlightSections(false);
        setSectionsClickable(true);
        setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);  // as the VCL's sections
    }
    QStandardItemModel* sections;
};

// The status bar's widget: one label per panel.
class StatusWidget : public QFrame {
  public:
    explicit StatusWidget(QWidget* parent) : QFrame(parent) {}
    std::vector<QLabel*> labels;
};

class GridWidget : public QTableView {
  public:
    GridWidget(QWidget* parent, vcl::TStringGrid& grid) : QTableView(parent), model(grid) {
        setModel(&model);
        horizontalHeader()->hide();
        verticalHeader()->hide();
        verticalHeader()->setMinimumSectionSize(1);
        horizontalHeader()->setMinimumSectionSize(0);
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        setSelectionMode(QAbstractItemView::SingleSelection);
        setSelectionBehavior(QAbstractItemView::SelectItems);
        setWordWrap(false);
        setTextElideMode(Qt::ElideNone);  // a cell too narrow cuts its text, as the VCL does
        model.refresh();
    }
    GridModel model;
};

}  // namespace

QtPeer::QtPeer() {
    QApplication::setQuitOnLastWindowClosed(false);
    QFont font = QApplication::font();
    font.setFamilies(japaneseFamilies());
    font.setPixelSize(12);
    QApplication::setFont(font);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        vcl::Screen.Width = screen->geometry().width();
        vcl::Screen.Height = screen->geometry().height();
    }
    qApp->installEventFilter(this);
    platform::setCursorSource([] {
        const QPoint place = QCursor::pos();
        return platform::CursorPosition{place.x(), place.y()};
    });
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget* old, QWidget* now) { focusChanged(old, now); });
    vcl::Application.SetPeer(this);
}

QtPeer::~QtPeer() {
    if (vcl::Application.GetPeer() == this) vcl::Application.SetPeer(nullptr);
    qApp->removeEventFilter(this);
    platform::setCursorSource(nullptr);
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
    return found == mirrors_.end() ? nullptr : found->second.widget.data();
}

QWidget* QtPeer::windowOf(vcl::TForm* form) const {
    const auto found = windows_.find(form);
    return found == windows_.end() ? nullptr : found->second;
}

vcl::TControl* QtPeer::controlOf(QWidget* widget) const {
    for (QWidget* w = widget; w; w = w->parentWidget())
        for (const auto& [control, mirror] : mirrors_)
            if (mirror.widget == w) return control;
    return nullptr;
}

// ---- loops and timers

void QtPeer::runLoop(const std::function<bool()>& done) {
    ++loopDepth_;
    sync();
    while (!done()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    --loopDepth_;
}

void QtPeer::processEvents() {
    QCoreApplication::processEvents();
    sync();
}

void QtPeer::timerChanged(vcl::TTimer& timer) {
    QTimer*& qtimer = timers_[&timer];
    if (!qtimer) {
        qtimer = new QTimer(this);
        qtimer->setTimerType(Qt::PreciseTimer);
        connect(qtimer, &QTimer::timeout, this, [this, &timer] { user([&] { timer.Tick(); }); });
    }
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
    found->second->disconnect();
    found->second->deleteLater();
    timers_.erase(found);
}

// ---- forms

void QtPeer::formShown(vcl::TForm& form) {
    FormWindow*& window = windows_[&form];
    if (!window) {
        window = new FormWindow(*this, form);
        if (form.Menu()) {
            window->menuBar = new QMenuBar(window);
            window->menuBar->setNativeMenuBar(false);
            std::function<void(vcl::TMenuItem&, QWidget*)> addItems = [&](vcl::TMenuItem& parent,
                                                                          QWidget* menu) {
                for (int i = 0; i < parent.Count(); ++i) {
                    vcl::TMenuItem* item = parent.Items(i);
                    QAction* action = nullptr;
                    if (item->IsLine()) {
                        action = new QAction(menu);
                        action->setSeparator(true);
                    } else if (item->Count() > 0) {
                        auto* sub = new QMenu(toQt(item->Caption), menu);
                        action = sub->menuAction();
                        addItems(*item, sub);
                    } else {
                        action = new QAction(menu);
                        connect(action, &QAction::triggered, this,
                                [this, item] { user([item] { item->UserClick(); }); });
                    }
                    menu->addAction(action);
                    window->items[item] = action;
                }
            };
            addItems(form.Menu()->Items, window->menuBar);
        }
        makeTree(form, window->client);
    }
    window->setWindowModality(form.Modal() ? Qt::ApplicationModal : Qt::NonModal);
    syncForm(form, *window);
    window->show();
    shownOrder_.erase(std::remove(shownOrder_.begin(), shownOrder_.end(), &form),
                      shownOrder_.end());
    shownOrder_.push_back(&form);
    if (QGuiApplication::platformName() != "offscreen") window->raise();
    window->activateWindow();
}

void QtPeer::formHidden(vcl::TForm& form) {
    const auto found = windows_.find(&form);
    if (found == windows_.end()) return;
    const bool wasActive = found->second->isActiveWindow();
    writeWidgets([&] { found->second->hide(); });
    // As on Windows, when the active form hides, the form shown last before
    // it becomes the active one again (the main window after a dialog),
    // whatever the window manager does.
    shownOrder_.erase(std::remove(shownOrder_.begin(), shownOrder_.end(), &form),
                      shownOrder_.end());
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
    sync();
}

void QtPeer::controlDestroyed(vcl::TControl& control) {
    // A form is told from its base's destructor, where it is no longer a
    // TForm to dynamic_cast: compare addresses.
    for (auto found = windows_.begin(); found != windows_.end(); ++found) {
        if (static_cast<vcl::TControl*>(found->first) != &control) continue;
        found->second->closingFromModel = true;
        writeWidgets([&] { delete found->second; });
        focused_.erase(found->first);
        shownOrder_.erase(std::remove(shownOrder_.begin(), shownOrder_.end(), found->first),
                          shownOrder_.end());
        windows_.erase(found);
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
        Mirror& mirror = mirrors_[child];
        if (!mirror.widget) mirror.widget = makeWidget(*child, parentWidget);
        if (auto* win = dynamic_cast<vcl::TWinControl*>(child)) makeTree(*win, mirror.widget);
    }
}

QWidget* QtPeer::makeWidget(vcl::TControl& control, QWidget* parent) {
    if (dynamic_cast<vcl::TTabSheet*>(&control)) return new QWidget(parent);
    if (auto* pages = dynamic_cast<vcl::TPageControl*>(&control)) {
        auto* widget = new PageWidget(parent);
        connect(widget->tabs, &QTabBar::tabBarClicked, this,
                [this, pages](int index) { user([&] { pages->UserSelectPage(index); }); });
        return widget;
    }
    if (auto* button = dynamic_cast<vcl::TButton*>(&control)) {
        auto* widget = new QPushButton(parent);
        widget->setAutoDefault(false);
        connect(widget, &QPushButton::clicked, this,
                [this, button] { user([&] { button->UserClick(); }); });
        return widget;
    }
    if (auto* box = dynamic_cast<vcl::TCheckBox*>(&control)) {
        auto* widget = new QCheckBox(parent);
        connect(widget, &QCheckBox::clicked, this,
                [this, box] { user([&] { box->UserClick(); }); });
        return widget;
    }
    // An edit reports its whole state at every change the peer did not make
    // itself (typing, an input method's text, a cursor move), whichever
    // signal comes first: the text when it changed, then the selection.
    if (auto* memo = dynamic_cast<vcl::TMemo*>(&control)) {
        auto* widget = new QPlainTextEdit(parent);
        auto report = [memo, widget] {
            const QString text = widget->toPlainText();
            const std::string converted = memoFromQt(text);
            if (converted != memo->Text) memo->UserEdit(converted);
            const QTextCursor cursor = widget->textCursor();
            const int start = std::min(cursor.anchor(), cursor.position());
            const int end = std::max(cursor.anchor(), cursor.position());
            const int startBytes = static_cast<int>(memoFromQt(text.left(start)).size());
            const int endBytes = static_cast<int>(memoFromQt(text.left(end)).size());
            memo->UserSelect(startBytes, endBytes - startBytes);
        };
        connect(widget, &QPlainTextEdit::textChanged, this, [this, report] { user(report); });
        connect(widget, &QPlainTextEdit::selectionChanged, this, [this, report] { user(report); });
        connect(widget, &QPlainTextEdit::cursorPositionChanged, this,
                [this, report] { user(report); });
        return widget;
    }
    if (auto* edit = dynamic_cast<vcl::TEdit*>(&control)) {
        auto* widget = new QLineEdit(parent);
        auto report = [edit, widget] {
            const QString text = widget->text();
            const std::string converted = fromQt(text);
            if (converted != edit->Text) edit->UserEdit(converted);
            const int start =
                widget->hasSelectedText() ? widget->selectionStart() : widget->cursorPosition();
            const int end = start + static_cast<int>(widget->selectedText().size());
            edit->UserSelect(bytesBefore(text, start),
                             bytesBefore(text, end) - bytesBefore(text, start));
        };
        connect(widget, &QLineEdit::textChanged, this, [this, report] { user(report); });
        connect(widget, &QLineEdit::selectionChanged, this, [this, report] { user(report); });
        connect(widget, &QLineEdit::cursorPositionChanged, this, [this, report] { user(report); });
        return widget;
    }
    if (auto* combo = dynamic_cast<vcl::TComboBox*>(&control)) {
        auto* widget = new QComboBox(parent);
        widget->setEditable(combo->Style == vcl::TComboBoxStyle::csDropDown);
        widget->setInsertPolicy(QComboBox::NoInsert);
        connect(widget, &QComboBox::activated, this,
                [this, combo](int index) { user([&] { combo->UserSelect(index); }); });
        if (QLineEdit* line = widget->lineEdit())
            connect(line, &QLineEdit::textChanged, this,
                    [this, combo, widget](const QString& text) {
                        // Picking an entry sets the text first; its activation follows.
                        const int index = widget->currentIndex();
                        if (index != combo->ItemIndex() && index >= 0 &&
                            text == widget->itemText(index))
                            return;
                        user([&] { combo->UserEdit(fromQt(text)); });
                    });
        return widget;
    }
    if (auto* header = dynamic_cast<vcl::THeaderControl*>(&control)) {
        auto* widget = new HeaderWidget(parent);
        connect(
            widget, &QHeaderView::sectionResized, this, [this, header](int index, int, int width) {
                if (syncing_) return;
                Mirror& mirror = mirrors_[header];
                const bool begin = !mirror.tracking;
                mirror.tracking = true;
                mirror.trackedSection = index;
                user([&] {
                    if (begin)
                        header->UserTrackSection(index, width,
                                                 vcl::TSectionTrackState::tsTrackBegin);
                    header->UserTrackSection(index, width, vcl::TSectionTrackState::tsTrackMove);
                });
            });
        connect(widget, &QHeaderView::sectionClicked, this,
                [this, header](int index) { user([&] { header->UserClickSection(index); }); });
        return widget;
    }
    if (auto* grid = dynamic_cast<vcl::TStringGrid*>(&control))
        return new GridWidget(parent, *grid);
    if (dynamic_cast<vcl::TStatusBar*>(&control) || dynamic_cast<vcl::TPanel*>(&control) ||
        dynamic_cast<vcl::TBevel*>(&control)) {
        if (dynamic_cast<vcl::TStatusBar*>(&control)) return new StatusWidget(parent);
        return new QFrame(parent);
    }
    // Labels, images and anything else: a label (its clicks come through the
    // peer's event filter).
    return new QLabel(parent);
}

// ---- showing the model

void QtPeer::sync() {
    if (syncing_) return;
    syncing_ = true;
    for (auto& [form, window] : windows_)
        if (form->Visible) syncForm(*form, *window);
    syncing_ = false;
    for (auto& [form, window] : windows_)
        if (form->Visible) syncFocus(*form);
}

void QtPeer::syncForm(vcl::TForm& form, FormWindow& window) {
    const bool wasSyncing = syncing_;
    syncing_ = true;
    const QString title = toQt(form.Caption);
    if (window.windowTitle() != title) window.setWindowTitle(title);
    const bool fixed = form.BorderStyle != vcl::TFormBorderStyle::bsSizeable &&
                       form.BorderStyle != vcl::TFormBorderStyle::bsSizeToolWin;
    const QSize size = window.expectedSize();
    if (fixed) {
        if (window.minimumSize() != size || window.maximumSize() != size) window.setFixedSize(size);
    } else if (window.size() != size) {
        window.setMinimumSize(0, 0);
        window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        window.resize(size);
    }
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
        if (!keys.isEmpty()) text += "\t" + keys;
        if (action->text() != text) action->setText(text);
        action->setEnabled(item->Enabled);
        action->setVisible(item->Visible);
        action->setCheckable(item->Checked);
        action->setChecked(item->Checked);
    }
    makeTree(form, window.client);  // controls added since the form was first shown
    syncTree(form);
    syncing_ = wasSyncing;
}

void QtPeer::syncTree(vcl::TWinControl& parent) {
    for (vcl::TControl* child : parent.Controls()) {
        Mirror& mirror = mirrors_[child];
        if (!mirror.widget) continue;
        syncControl(*child, mirror);
        if (auto* win = dynamic_cast<vcl::TWinControl*>(child)) syncTree(*win);
    }
}

void QtPeer::syncControl(vcl::TControl& control, Mirror& mirror) {
    QWidget* widget = mirror.widget;
    QRect bounds(control.Left(), control.Top(), control.Width(), control.Height());
    // A label that sizes itself to its caption does so in the font it is
    // shown in: never narrower than its text.
    if (auto* label = dynamic_cast<vcl::TLabel*>(&control);
        label && label->AutoSize && label->Align() == vcl::TAlign::alNone) {
        const QSize text = QFontMetrics(fontFor(control.Font)).size(0, toQt(label->Caption));
        bounds.setWidth(std::max(bounds.width(), text.width()));
        bounds.setHeight(std::max(bounds.height(), text.height()));
    }
    if (widget->geometry() != bounds) widget->setGeometry(bounds);
    const bool visible = control.ShownInParent();
    if (widget->isVisibleTo(widget->parentWidget()) != visible) widget->setVisible(visible);
    if (widget->isEnabled() != control.Enabled) widget->setEnabled(control.Enabled);
    const QFont font = fontFor(control.Font);
    if (widget->font() != font) widget->setFont(font);

    if (auto* pages = dynamic_cast<vcl::TPageControl*>(&control)) {
        auto* w = static_cast<PageWidget*>(widget);
        while (w->tabs->count() > pages->PageCount()) w->tabs->removeTab(w->tabs->count() - 1);
        while (w->tabs->count() < pages->PageCount()) w->tabs->addTab(QString());
        for (int i = 0; i < pages->PageCount(); ++i) {
            const QString caption = toQt(pages->Pages(i)->Caption);
            if (w->tabs->tabText(i) != caption) w->tabs->setTabText(i, caption);
            w->tabs->setTabVisible(i, pages->Pages(i)->TabVisible);
        }
        if (w->tabs->currentIndex() != pages->ActivePageIndex())
            w->tabs->setCurrentIndex(pages->ActivePageIndex());
        w->tabs->setGeometry(0, 0, control.Width(), vcl::TPageControl::kTabHeight);
    } else if (auto* button = dynamic_cast<vcl::TButton*>(&control)) {
        auto* w = as<QPushButton>(widget);
        const QString caption = toQt(button->Caption);
        if (w->text() != caption) w->setText(caption);
        w->setDefault(button->Default);
        if (auto* bitButton = dynamic_cast<vcl::TBitBtn*>(&control)) {
            if (mirror.picture != bitButton->Glyph) {
                mirror.picture = bitButton->Glyph;
                w->setIcon(bitButton->Glyph.empty()
                               ? QIcon()
                               : QIcon(QPixmap::fromImage(toImage(bitButton->Glyph))));
            }
        }
    } else if (auto* box = dynamic_cast<vcl::TCheckBox*>(&control)) {
        auto* w = as<QCheckBox>(widget);
        const QString caption = toQt(box->Caption);
        if (w->text() != caption) w->setText(caption);
        if (w->isChecked() != box->Checked) w->setChecked(box->Checked);
    } else if (auto* memo = dynamic_cast<vcl::TMemo*>(&control)) {
        auto* w = as<QPlainTextEdit>(widget);
        const QString text = memoToQt(memo->Text);
        if (w->toPlainText() != text) w->setPlainText(text);
        w->setReadOnly(memo->ReadOnly);
        w->setLineWrapMode(memo->WordWrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
        const bool vertical = memo->ScrollBars == vcl::TScrollStyle::ssVertical ||
                              memo->ScrollBars == vcl::TScrollStyle::ssBoth;
        const bool horizontal = memo->ScrollBars == vcl::TScrollStyle::ssHorizontal ||
                                memo->ScrollBars == vcl::TScrollStyle::ssBoth;
        w->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
        w->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
        const int start = charactersBefore(memo->Text, memo->SelStart, true);
        const int end = charactersBefore(memo->Text, memo->SelStart + memo->SelLength, true);
        QTextCursor cursor = w->textCursor();
        if (std::min(cursor.anchor(), cursor.position()) != start ||
            std::max(cursor.anchor(), cursor.position()) != end) {
            cursor.setPosition(start);
            cursor.setPosition(end, QTextCursor::KeepAnchor);
            w->setTextCursor(cursor);
        }
    } else if (auto* edit = dynamic_cast<vcl::TEdit*>(&control)) {
        auto* w = as<QLineEdit>(widget);
        const QString text = toQt(edit->Text);
        if (w->text() != text) w->setText(text);
        w->setReadOnly(edit->ReadOnly);
        const int start = charactersBefore(edit->Text, edit->SelStart, false);
        const int end = charactersBefore(edit->Text, edit->SelStart + edit->SelLength, false);
        const int shownStart = w->hasSelectedText() ? w->selectionStart() : w->cursorPosition();
        const int shownEnd = shownStart + static_cast<int>(w->selectedText().size());
        if (shownStart != start || shownEnd != end) {
            if (end == start) {
                w->deselect();
                w->setCursorPosition(start);
            } else {
                w->setSelection(start, end - start);
            }
        }
    } else if (auto* combo = dynamic_cast<vcl::TComboBox*>(&control)) {
        auto* w = as<QComboBox>(widget);
        bool same = w->count() == static_cast<int>(combo->Items.size());
        for (int i = 0; same && i < w->count(); ++i)
            same = w->itemText(i) == toQt(combo->Items[static_cast<size_t>(i)]);
        if (!same) {
            w->clear();
            for (const std::string& item : combo->Items) w->addItem(toQt(item));
        }
        w->setMaxVisibleItems(std::max(1, combo->DropDownCount));
        if (w->currentIndex() != combo->ItemIndex()) w->setCurrentIndex(combo->ItemIndex());
        const QString text = toQt(combo->Text);
        if (w->isEditable() && w->currentText() != text) w->setEditText(text);
    } else if (auto* header = dynamic_cast<vcl::THeaderControl*>(&control)) {
        auto* w = static_cast<HeaderWidget*>(widget);
        const int count = header->Sections.Count();
        if (w->sections->columnCount() != count) w->sections->setColumnCount(count);
        for (int i = 0; i < count; ++i) {
            const vcl::THeaderSection& section = header->Sections[i];
            const QString text = toQt(section.Text);
            if (w->sections->headerData(i, Qt::Horizontal).toString() != text)
                w->sections->setHeaderData(i, Qt::Horizontal, text);
            if (w->sectionSize(i) != section.Width) w->resizeSection(i, section.Width);
        }
        w->setSectionsMovable(header->DragReorder);
    } else if (auto* grid = dynamic_cast<vcl::TStringGrid*>(&control)) {
        auto* w = static_cast<GridWidget*>(widget);
        w->model.refresh();
        for (int c = 0; c < grid->ColCount(); ++c) {
            const int width = c < static_cast<int>(grid->ColWidths.size())
                                  ? grid->ColWidths[static_cast<size_t>(c)]
                                  : grid->DefaultColWidth;
            if (w->columnWidth(c) != width) w->setColumnWidth(c, width);
        }
        if (w->verticalHeader()->defaultSectionSize() != grid->DefaultRowHeight())
            w->verticalHeader()->setDefaultSectionSize(grid->DefaultRowHeight());
        const bool vertical = grid->ScrollBars == vcl::TScrollStyle::ssVertical ||
                              grid->ScrollBars == vcl::TScrollStyle::ssBoth;
        const bool horizontal = grid->ScrollBars == vcl::TScrollStyle::ssHorizontal ||
                                grid->ScrollBars == vcl::TScrollStyle::ssBoth;
        w->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        w->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAsNeeded
                                                   : Qt::ScrollBarAlwaysOff);
        w->setShowGrid(grid->GridLineWidth > 0);
        w->setFrameShape(grid->BorderStyle == vcl::TBorderStyle::bsNone ? QFrame::NoFrame
                                                                        : QFrame::StyledPanel);
    } else if (auto* status = dynamic_cast<vcl::TStatusBar*>(&control)) {
        auto* w = static_cast<StatusWidget*>(widget);
        w->setFrameShape(QFrame::NoFrame);
        const int count = status->SimplePanel ? 1 : status->Panels.Count();
        while (static_cast<int>(w->labels.size()) > count) {
            delete w->labels.back();
            w->labels.pop_back();
        }
        while (static_cast<int>(w->labels.size()) < count) {
            auto* label = new QLabel(w);
            label->setFrameShape(QFrame::Panel);
            label->setFrameShadow(QFrame::Sunken);
            label->setAttribute(Qt::WA_TransparentForMouseEvents);
            label->show();
            w->labels.push_back(label);
        }
        int left = 0;
        for (int i = 0; i < count; ++i) {
            QLabel* label = w->labels[static_cast<size_t>(i)];
            const bool last = i == count - 1;
            const int width = status->SimplePanel ? control.Width()
                              : last ? std::max(status->Panels[i].Width, control.Width() - left)
                                     : status->Panels[i].Width;
            const QRect place(left, 2, width, control.Height() - 2);
            if (label->geometry() != place) label->setGeometry(place);
            setTextIfChanged(
                label, toQt(status->SimplePanel ? status->SimpleText : status->Panels[i].Text));
            left += width;
        }
    } else if (auto* panel = dynamic_cast<vcl::TPanel*>(&control)) {
        auto* w = as<QFrame>(widget);
        const auto shape =
            panel->BevelOuter == vcl::TPanelBevel::bvNone ? QFrame::NoFrame : QFrame::Panel;
        if (w->frameShape() != shape) w->setFrameShape(shape);
        w->setFrameShadow(panel->BevelOuter == vcl::TPanelBevel::bvLowered ? QFrame::Sunken
                                                                           : QFrame::Raised);
    } else if (auto* bevel = dynamic_cast<vcl::TBevel*>(&control)) {
        auto* w = as<QFrame>(widget);
        switch (bevel->Shape) {
            case vcl::TBevelShape::bsTopLine:
            case vcl::TBevelShape::bsBottomLine:
                w->setFrameShape(QFrame::HLine);
                break;
            case vcl::TBevelShape::bsLeftLine:
            case vcl::TBevelShape::bsRightLine:
                w->setFrameShape(QFrame::VLine);
                break;
            case vcl::TBevelShape::bsSpacer:
                w->setFrameShape(QFrame::NoFrame);
                break;
            default:
                w->setFrameShape(QFrame::Panel);
        }
        w->setFrameShadow(bevel->Style == vcl::TBevelStyle::bsLowered ? QFrame::Sunken
                                                                      : QFrame::Raised);
    } else if (auto* image = dynamic_cast<vcl::TImage*>(&control)) {
        auto* w = as<QLabel>(widget);
        if (mirror.picture != image->Picture) {
            mirror.picture = image->Picture;
            w->setPixmap(image->Picture.empty() ? QPixmap()
                                                : QPixmap::fromImage(toImage(image->Picture)));
        }
        w->setScaledContents(image->Stretch);
        w->setAlignment(image->Center ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
    } else if (auto* label = dynamic_cast<vcl::TLabel*>(&control)) {
        auto* w = as<QLabel>(widget);
        setTextIfChanged(w, toQt(label->Caption));
        const Qt::Alignment alignment =
            label->Alignment == vcl::TAlignment::taCenter         ? Qt::AlignHCenter
            : label->Alignment == vcl::TAlignment::taRightJustify ? Qt::AlignRight
                                                                  : Qt::AlignLeft;
        if (w->alignment() != (alignment | Qt::AlignTop)) w->setAlignment(alignment | Qt::AlignTop);
    }
}

void QtPeer::syncFocus(vcl::TForm& form) {
    form.MoveFocusFromHiddenControl();  // a control hidden by code since the last call
    vcl::TWinControl* active = form.ActiveControl;
    vcl::TWinControl*& shown = focused_[&form];
    if (active == shown) return;
    shown = active;
    QWidget* widget = active ? widgetOf(active) : windowOf(&form);
    if (widget) writeWidgets([&] { widget->setFocus(Qt::OtherFocusReason); });
}

// ---- the user's input

void QtPeer::focusChanged(QWidget* old, QWidget* now) {
    if (syncing_ || (!now && !old)) return;
    // Focus going to no widget leaves the window of the one that had it
    // with its own focus widget: still that one when the window merely
    // became inactive, none when the focus was taken from it.
    QWidget* top = (now ? now : old)->window();
    QWidget* focus = now ? now : top->focusWidget();
    for (auto& [form, window] : windows_) {
        if (top != window) continue;
        vcl::TControl* control = controlOf(focus);
        auto* win = dynamic_cast<vcl::TWinControl*>(control);
        while (control && !win) {
            control = control->Parent();
            win = dynamic_cast<vcl::TWinControl*>(control);
        }
        if (win == form) win = nullptr;
        focused_[form] = win;
        form->ActiveControl = win;
        form->MoveFocusFromHiddenControl();  // shown at the next sync
    }
}

vcl::TControl* QtPeer::clickableControl(QWidget* widget) const {
    // Buttons, check boxes, tabs and headers report their clicks as signals.
    for (const auto& [control, mirror] : mirrors_)
        if (mirror.widget == widget)
            return dynamic_cast<vcl::TLabel*>(control) || dynamic_cast<vcl::TImage*>(control) ||
                           dynamic_cast<vcl::TStatusBar*>(control) ||
                           dynamic_cast<vcl::TPanel*>(control)
                       ? control
                       : nullptr;
    return nullptr;
}

bool QtPeer::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            if (watched->isWidgetType()) return keyEvent(static_cast<QWidget*>(watched), event);
            return false;
        case QEvent::MouseButtonRelease: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton || !watched->isWidgetType()) return false;
            auto* widget = static_cast<QWidget*>(watched);
            for (auto& [control, mirror] : mirrors_) {
                if (mirror.tracking && widget->parentWidget() == mirror.widget) {
                    // The end of a header section's drag.
                    auto* header = static_cast<vcl::THeaderControl*>(control);
                    const int index = mirror.trackedSection;
                    mirror.tracking = false;
                    const vcl::THeaderSection* section = header->Sections.Items(index);
                    if (section) {
                        const int width = section->Width;
                        user([&] {
                            header->UserTrackSection(index, width,
                                                     vcl::TSectionTrackState::tsTrackEnd);
                        });
                    }
                    return false;
                }
            }
            vcl::TControl* control = clickableControl(widget);
            if (control && widget->rect().contains(mouse->position().toPoint()))
                user([&] { control->UserClick(); });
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
    if (receiver != (focus && focus->window() == window ? focus : window)) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const vcl::Word code = virtualKey(key->key(), key->modifiers());
    if (code == 0 || syncing_) return false;
    const vcl::TShiftState shift = shiftState(key->modifiers());
    vcl::TForm& form = window->form();
    if (event->type() == QEvent::KeyRelease) {
        if (key->isAutoRepeat()) return false;
        user([&] { form.UserKeyUp(code, shift); });
        return false;
    }
    // Keys the form takes itself never reach the widget as well.
    bool taken = code == vcl::VK_F1;
    if (form.Menu() && form.Menu()->Items.FindShortCut(vcl::ShortCut(code, shift))) taken = true;
    if (code == vcl::VK_RETURN) {
        auto* memo = dynamic_cast<vcl::TMemo*>(form.ActiveControl);
        taken = !(memo && memo->WantReturns);
    }
    if (code == vcl::VK_ESCAPE && form.CancelButton()) taken = true;
    user([&] { form.UserKeyDown(code, shift); });
    return taken;
}

}  // namespace vclqt
