/*
 * Mirrors each kind of model control in a Qt widget. For each ControlKind, mirrorOf gives a make
 * function that builds the widget and connects its signals, a sync function that copies the
 * model's plain members into it, a bounds function, and a flag. Make functions route each user
 * signal through peer.user into the model's User... entry points, and most sync functions compare
 * before setting, so a re-read that finds nothing new leaves the widget alone. Text crosses
 * between the model's Shift-JIS bytes and Qt strings through toQt and fromQt, and selections are
 * converted between byte offsets and character positions.
 */
#include "vcl/qt/control_mirrors.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTableView>
#include <QTextBlock>
#include <algorithm>
#include <string>
#include <vector>

#include "vcl/header_control.h"
#include "vcl/image.h"
#include "vcl/page_control.h"
#include "vcl/qt/grid_model.h"
#include "vcl/qt/qt_font.h"
#include "vcl/qt/qt_peer.h"
#include "vcl/qt/qt_text.h"
#include "vcl/status_bar.h"
#include "vcl/std_controls.h"
#include "vcl/string_grid.h"

namespace vclqt {

namespace {

// The Windows text of a memo ("\r\n" line ends) and Qt's ("\n").
QString memoToQt(const std::string& text) {
    QString converted = toQt(text);
    // For example, "a\r\nb" becomes "a\nb".
    converted.replace("\r\n", "\n");
    return converted;
}

std::string memoFromQt(const QString& text) {
    QString windows = text;
    // Each "\n" becomes "\r\n", so "a\nb" returns as "a\r\nb", the inverse of memoToQt.
    windows.replace("\n", "\r\n");
    return fromQt(windows);
}

// Positions: the model counts bytes of its Shift-JIS text, Qt characters.
int bytesBefore(const QString& text, int characters) {
    // Converts the first `characters` Qt characters back to Shift-JIS and counts bytes, so a
    // two-byte character before the cursor adds 2.
    return static_cast<int>(fromQt(text.left(characters)).size());
}

int charactersBefore(const std::string& sjis, int bytes, bool memo) {
    // Clamping keeps substr in range when the model's SelStart or SelLength points past the end of
    // the text.
    bytes = std::clamp(bytes, 0, static_cast<int>(sjis.size()));
    const std::string head = sjis.substr(0, static_cast<size_t>(bytes));
    // For a memo, each "\r\n" in the head counts as one Qt character, matching memoToQt.
    return static_cast<int>((memo ? memoToQt(head) : toQt(head)).size());
}

bool scrollsVertically(vcl::TScrollStyle bars) {
    return bars == vcl::TScrollStyle::ssVertical || bars == vcl::TScrollStyle::ssBoth;
}

bool scrollsHorizontally(vcl::TScrollStyle bars) {
    return bars == vcl::TScrollStyle::ssHorizontal || bars == vcl::TScrollStyle::ssBoth;
}

void setTextIfChanged(QLabel* label, const QString& text) {
    if (label->text() != text) label->setText(text);
}

// The page control's widget: its tab row, and the sheets as its children.
class PageWidget : public QWidget {
  public:
    // The tab bar is a child placed by syncPageControl across the top. The sheets' widgets are
    // further children below it.
    explicit PageWidget(QWidget* parent) : QWidget(parent), tabs(new QTabBar(this)) {
        tabs->setDrawBase(true);
        tabs->setExpanding(false);
        tabs->setFocusPolicy(Qt::TabFocus);
    }
    QTabBar* tabs;
};

// A button with a picture: the glyph it shows, to see changes.
class GlyphButton : public QPushButton {
  public:
    using QPushButton::QPushButton;
    vcl::Bitmap glyph;
};

// The header control's widget: Qt's header needs a model for its sections.
// A drag of a section's edge is one track: its begin, its moves, and its end
// when the mouse button comes up.
class HeaderWidget : public QHeaderView {
  public:
    HeaderWidget(QWidget* parent, QtPeer& peer, vcl::THeaderControl& header)
        : QHeaderView(Qt::Horizontal, parent),
          sections(new QStandardItemModel(this)),
          peer_(peer),
          header_(header) {
        setModel(sections);
        setSectionResizeMode(QHeaderView::Interactive);
        setStretchLastSection(false);
        setMinimumSectionSize(0);
        setHighlightSections(false);
        setSectionsClickable(true);
        setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);  // as the VCL's sections
        // Resizes that arrive while the peer is syncing are not reported as the user's. The first
        // resize of a drag sends tsTrackBegin before its first move, and tracking_ stays set until
        // the left button is released.
        connect(this, &QHeaderView::sectionResized, this, [this](int index, int, int width) {
            if (peer_.syncing()) return;
            const bool begin = !tracking_;
            tracking_ = true;
            trackedSection_ = index;
            // Begin and move run inside one user() call.
            peer_.user([&] {
                if (begin)
                    header_.UserTrackSection(index, width, vcl::TSectionTrackState::tsTrackBegin);
                header_.UserTrackSection(index, width, vcl::TSectionTrackState::tsTrackMove);
            });
        });
        connect(this, &QHeaderView::sectionClicked, this,
                [this](int index) { peer_.user([&] { header_.UserClickSection(index); }); });
    }
    QStandardItemModel* sections;

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        // Only a release that ends a drag ends the track. Items gives null when the tracked
        // section no longer exists, and then no end is sent.
        if (event->button() == Qt::LeftButton && tracking_) {
            tracking_ = false;
            if (const vcl::THeaderSection* section = header_.Sections.Items(trackedSection_)) {
                // The end reports the width the model holds after the moves, not the widget's.
                const int width = section->Width;
                peer_.user([&] {
                    header_.UserTrackSection(trackedSection_, width,
                                             vcl::TSectionTrackState::tsTrackEnd);
                });
            }
        }
        // The base handler still runs, so Qt finishes its own drag and click handling.
        QHeaderView::mouseReleaseEvent(event);
    }

  private:
    QtPeer& peer_;
    vcl::THeaderControl& header_;
    bool tracking_ = false;
    int trackedSection_ = -1;
};

// The status bar's widget: one label per panel.
class StatusWidget : public QFrame {
  public:
    explicit StatusWidget(QWidget* parent) : QFrame(parent) {}
    std::vector<QLabel*> labels;
};

// The string grid's widget is a table view over a GridModel built on the grid, with Qt's headers,
// editing and word wrap turned off.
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
        // The first refresh fills the view before any sync.
        model.refresh();
    }
    GridModel model;
};

// A picture control's widget: the picture it shows, to see changes.
class PictureLabel : public QLabel {
  public:
    using QLabel::QLabel;
    vcl::Bitmap picture;
};

QRect modelBounds(const vcl::TControl& control) {
    return QRect(control.Left(), control.Top(), control.Width(), control.Height());
}

// ---- one pair a kind: the widget made, the widget synced

// A control of no kind of its own: an empty label.
QWidget* makePlain(QtPeer&, vcl::TControl&, QWidget* parent) { return new QLabel(parent); }
// Kinds without state of their own have nothing to sync.
void syncPlain(vcl::TControl&, QWidget&) {}

QWidget* makeTabSheet(QtPeer&, vcl::TControl&, QWidget* parent) { return new QWidget(parent); }
void syncTabSheet(vcl::TControl&, QWidget&) {}

QWidget* makePageControl(QtPeer& peer, vcl::TControl& control, QWidget* parent) {
    auto& pages = static_cast<vcl::TPageControl&>(control);
    auto* widget = new PageWidget(parent);
    // UserSelectPage ignores the tab already shown and any index out of range, such as -1 for a
    // click beside the tabs.
    QObject::connect(widget->tabs, &QTabBar::tabBarClicked, &peer, [&peer, &pages](int index) {
        peer.user([&] { pages.UserSelectPage(index); });
    });
    return widget;
}

void syncPageControl(vcl::TControl& control, QWidget& widget) {
    auto& pages = static_cast<vcl::TPageControl&>(control);
    QTabBar* tabs = static_cast<PageWidget&>(widget).tabs;
    while (tabs->count() > pages.PageCount()) tabs->removeTab(tabs->count() - 1);
    while (tabs->count() < pages.PageCount()) tabs->addTab(QString());
    // The tab count is matched by adding or removing at the end, then captions and visibility are
    // set by index. A reordered model therefore renames tabs instead of moving them.
    for (int i = 0; i < pages.PageCount(); ++i) {
        const QString caption = toQt(pages.Pages(i)->Caption);
        if (tabs->tabText(i) != caption) tabs->setTabText(i, caption);
        tabs->setTabVisible(i, pages.Pages(i)->TabVisible);
    }
    if (tabs->currentIndex() != pages.ActivePageIndex())
        tabs->setCurrentIndex(pages.ActivePageIndex());
    // The bar spans the control's width and TAB_HEIGHT, the strip above the sheets that
    // TPageControl places at (BORDER, TAB_HEIGHT).
    tabs->setGeometry(0, 0, control.Width(), vcl::TPageControl::TAB_HEIGHT);
}

// One of Qt's buttons, whose clicks are the control's.
template <class Widget>
Widget* makeClickable(QtPeer& peer, vcl::TControl& control, QWidget* parent) {
    auto* widget = new Widget(parent);
    // The lambda holds the control by reference, so the connection relies on the control living as
    // long as its widget.
    QObject::connect(widget, &QAbstractButton::clicked, &peer,
                     [&peer, &control] { peer.user([&] { control.UserClick(); }); });
    return widget;
}

template <class Widget>
QWidget* makePushButton(QtPeer& peer, vcl::TControl& control, QWidget* parent) {
    Widget* widget = makeClickable<Widget>(peer, control, parent);
    // With auto-default off, focus does not make a push button the dialog's default, so only the
    // model's Default, set in syncButton, decides.
    widget->setAutoDefault(false);
    return widget;
}

void syncButton(vcl::TControl& control, QWidget& widget) {
    auto& button = static_cast<vcl::TButton&>(control);
    auto& w = static_cast<QPushButton&>(widget);
    const QString caption = toQt(button.Caption);
    if (w.text() != caption) w.setText(caption);
    w.setDefault(button.Default);
}

void syncBitButton(vcl::TControl& control, QWidget& widget) {
    syncButton(control, widget);
    const vcl::Bitmap& glyph = static_cast<vcl::TBitBtn&>(control).Glyph;
    auto& w = static_cast<GlyphButton&>(widget);
    // The kept copy lets an unchanged glyph skip building a new icon at each sync. An empty bitmap
    // clears the icon.
    if (w.glyph == glyph) return;
    w.glyph = glyph;
    w.setIcon(glyph.empty() ? QIcon() : QIcon(QPixmap::fromImage(toImage(glyph))));
}

QWidget* makeCheckBox(QtPeer& peer, vcl::TControl& control, QWidget* parent) {
    return makeClickable<QCheckBox>(peer, control, parent);
}

void syncCheckBox(vcl::TControl& control, QWidget& widget) {
    auto& box = static_cast<vcl::TCheckBox&>(control);
    auto& w = static_cast<QCheckBox&>(widget);
    const QString caption = toQt(box.Caption);
    if (w.text() != caption) w.setText(caption);
    if (w.isChecked() != box.Checked) w.setChecked(box.Checked);
}

// An edit reports its whole state at every change the peer did not make
// itself (typing, an input method's text, a cursor move), whichever signal
// comes first: the text when it changed, then the selection.
template <class Widget, class Report, class... Signals>
void reportAtEach(QtPeer& peer, Widget* widget, Report report, Signals... changes) {
    (QObject::connect(widget, changes, &peer, [&peer, report] { peer.user(report); }), ...);
}

QWidget* makeMemo(QtPeer& peer, vcl::TControl& control, QWidget* parent) {
    auto& memo = static_cast<vcl::TMemo&>(control);
    auto* widget = new QPlainTextEdit(parent);
    auto report = [&memo, widget] {
        const QString text = widget->toPlainText();
        const std::string converted = memoFromQt(text);
        // The converted text is compared with the model, so a signal that only moved the cursor
        // skips UserEdit and reports the selection alone.
        if (converted != memo.Text) memo.UserEdit(converted);
        const QTextCursor cursor = widget->textCursor();
        const int start = std::min(cursor.anchor(), cursor.position());
        const int end = std::max(cursor.anchor(), cursor.position());
        // Converting the text before each end gives byte offsets with "\r\n" line ends. A cursor
        // after "a\nb", 3 characters, is at byte 4.
        const int startBytes = static_cast<int>(memoFromQt(text.left(start)).size());
        const int endBytes = static_cast<int>(memoFromQt(text.left(end)).size());
        memo.UserSelect(startBytes, endBytes - startBytes);
    };
    reportAtEach(peer, widget, report, &QPlainTextEdit::textChanged,
                 &QPlainTextEdit::selectionChanged, &QPlainTextEdit::cursorPositionChanged);
    return widget;
}

void syncMemo(vcl::TControl& control, QWidget& widget) {
    auto& memo = static_cast<vcl::TMemo&>(control);
    auto& w = static_cast<QPlainTextEdit&>(widget);
    const QString text = memoToQt(memo.Text);
    if (w.toPlainText() != text) w.setPlainText(text);
    w.setReadOnly(memo.ReadOnly);
    w.setLineWrapMode(memo.WordWrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    w.setVerticalScrollBarPolicy(scrollsVertically(memo.ScrollBars) ? Qt::ScrollBarAlwaysOn
                                                                    : Qt::ScrollBarAsNeeded);
    w.setHorizontalScrollBarPolicy(scrollsHorizontally(memo.ScrollBars) ? Qt::ScrollBarAlwaysOn
                                                                        : Qt::ScrollBarAsNeeded);
    // These convert the model's bytes back to Qt characters, counting "\r\n" as one.
    const int start = charactersBefore(memo.Text, memo.SelStart, true);
    const int end = charactersBefore(memo.Text, memo.SelStart + memo.SelLength, true);
    QTextCursor cursor = w.textCursor();
    // The test ignores which end holds the anchor, so a selection the user made backwards is left
    // as it is while its range matches.
    if (std::min(cursor.anchor(), cursor.position()) != start ||
        std::max(cursor.anchor(), cursor.position()) != end) {
        // Setting start, then end with KeepAnchor, puts the anchor at start and the cursor at end.
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        w.setTextCursor(cursor);
    }
}

QWidget* makeEdit(QtPeer& peer, vcl::TControl& control, QWidget* parent) {
    auto& edit = static_cast<vcl::TEdit&>(control);
    auto* widget = new QLineEdit(parent);
    auto report = [&edit, widget] {
        const QString text = widget->text();
        const std::string converted = fromQt(text);
        if (converted != edit.Text) edit.UserEdit(converted);
        const int start =
            widget->hasSelectedText() ? widget->selectionStart() : widget->cursorPosition();
        const int end = start + static_cast<int>(widget->selectedText().size());
        // Both ends are converted from the start of the text. With a two-byte character then "b"
        // and the cursor after both (2 characters), the offset is 3 bytes.
        edit.UserSelect(bytesBefore(text, start),
                        bytesBefore(text, end) - bytesBefore(text, start));
    };
    reportAtEach(peer, widget, report, &QLineEdit::textChanged, &QLineEdit::selectionChanged,
                 &QLineEdit::cursorPositionChanged);
    return widget;
}

void syncEdit(vcl::TControl& control, QWidget& widget) {
    auto& edit = static_cast<vcl::TEdit&>(control);
    auto& w = static_cast<QLineEdit&>(widget);
    const QString text = toQt(edit.Text);
    if (w.text() != text) w.setText(text);
    w.setReadOnly(edit.ReadOnly);
    const int start = charactersBefore(edit.Text, edit.SelStart, false);
    const int end = charactersBefore(edit.Text, edit.SelStart + edit.SelLength, false);
    // The shown range is measured the same way as in report, so model and widget are compared in
    // characters.
    const int shownStart = w.hasSelectedText() ? w.selectionStart() : w.cursorPosition();
    const int shownEnd = shownStart + static_cast<int>(w.selectedText().size());
    if (shownStart != start || shownEnd != end) {
        // An empty range is a bare cursor, so any selection is dropped and the cursor placed.
        if (end == start) {
            w.deselect();
            w.setCursorPosition(start);
        } else {
            w.setSelection(start, end - start);
        }
    }
}

QWidget* makeComboBox(QtPeer& peer, vcl::TControl& control, QWidget* parent) {
    auto& combo = static_cast<vcl::TComboBox&>(control);
    auto* widget = new QComboBox(parent);
    // Only csDropDown gets an editable box. Other styles have no line edit, so no text signal is
    // connected below.
    widget->setEditable(combo.Style == vcl::TComboBoxStyle::csDropDown);
    // NoInsert keeps typed text out of the list, so the entries come only from the model's Items.
    widget->setInsertPolicy(QComboBox::NoInsert);
    // activated fires for the user's pick of an entry, not for setCurrentIndex in syncComboBox.
    QObject::connect(widget, &QComboBox::activated, &peer,
                     [&peer, &combo](int index) { peer.user([&] { combo.UserSelect(index); }); });
    if (QLineEdit* line = widget->lineEdit())
        QObject::connect(
            line, &QLineEdit::textChanged, &peer, [&peer, &combo, widget](const QString& text) {
                // Picking an entry sets the text first; its activation follows.
                const int index = widget->currentIndex();
                // With ItemIndex 0 and the user picking entry 2, the text equals entry 2 and
                // differs from ItemIndex, so it is skipped and activated reports UserSelect(2).
                // Typed text that matches no new entry goes to UserEdit.
                if (index != combo.ItemIndex() && index >= 0 && text == widget->itemText(index))
                    return;
                peer.user([&] { combo.UserEdit(fromQt(text)); });
            });
    return widget;
}

void syncComboBox(vcl::TControl& control, QWidget& widget) {
    auto& combo = static_cast<vcl::TComboBox&>(control);
    auto& w = static_cast<QComboBox&>(widget);
    // Entries are compared one by one. Any difference rebuilds the list, and the lines below set
    // the current index and text again afterwards.
    bool same = w.count() == static_cast<int>(combo.Items.size());
    for (int i = 0; same && i < w.count(); ++i)
        same = w.itemText(i) == toQt(combo.Items[static_cast<size_t>(i)]);
    if (!same) {
        w.clear();
        for (const std::string& item : combo.Items) w.addItem(toQt(item));
    }
    // The count is kept at least 1, even when DropDownCount is zero or negative.
    w.setMaxVisibleItems(std::max(1, combo.DropDownCount));
    if (w.currentIndex() != combo.ItemIndex()) w.setCurrentIndex(combo.ItemIndex());
    const QString text = toQt(combo.Text);
    // Only an editable box has edit text to set.
    if (w.isEditable() && w.currentText() != text) w.setEditText(text);
}

QWidget* makeHeaderControl(QtPeer& peer, vcl::TControl& control, QWidget* parent) {
    return new HeaderWidget(parent, peer, static_cast<vcl::THeaderControl&>(control));
}

void syncHeaderControl(vcl::TControl& control, QWidget& widget) {
    auto& header = static_cast<vcl::THeaderControl&>(control);
    auto& w = static_cast<HeaderWidget&>(widget);
    const int count = header.Sections.Count();
    // The section model holds only the column count and header texts. Widths are set on the view.
    if (w.sections->columnCount() != count) w.sections->setColumnCount(count);
    for (int i = 0; i < count; ++i) {
        const vcl::THeaderSection& section = header.Sections[i];
        const QString text = toQt(section.Text);
        if (w.sections->headerData(i, Qt::Horizontal).toString() != text)
            w.sections->setHeaderData(i, Qt::Horizontal, text);
        // resizeSection emits sectionResized, which the handler in HeaderWidget passes over while
        // peer.syncing() is true.
        if (w.sectionSize(i) != section.Width) w.resizeSection(i, section.Width);
    }
    w.setSectionsMovable(header.DragReorder);
}

QWidget* makeStringGrid(QtPeer&, vcl::TControl& control, QWidget* parent) {
    return new GridWidget(parent, static_cast<vcl::TStringGrid&>(control));
}

void syncStringGrid(vcl::TControl& control, QWidget& widget) {
    auto& grid = static_cast<vcl::TStringGrid&>(control);
    auto& w = static_cast<GridWidget&>(widget);
    // Refresh re-reads the cells first. Columns beyond ColWidths take DefaultColWidth, so
    // ColWidths of size 2 with ColCount 4 give columns 2 and 3 the default.
    w.model.refresh();
    for (int c = 0; c < grid.ColCount(); ++c) {
        const int width = c < static_cast<int>(grid.ColWidths.size())
                              ? grid.ColWidths[static_cast<size_t>(c)]
                              : grid.DefaultColWidth;
        if (w.columnWidth(c) != width) w.setColumnWidth(c, width);
    }
    if (w.verticalHeader()->defaultSectionSize() != grid.DefaultRowHeight())
        w.verticalHeader()->setDefaultSectionSize(grid.DefaultRowHeight());
    // Unlike the memo's forced bars, a requested grid bar shows only as needed, and one not
    // requested is always off.
    w.setVerticalScrollBarPolicy(scrollsVertically(grid.ScrollBars) ? Qt::ScrollBarAsNeeded
                                                                    : Qt::ScrollBarAlwaysOff);
    w.setHorizontalScrollBarPolicy(scrollsHorizontally(grid.ScrollBars) ? Qt::ScrollBarAsNeeded
                                                                        : Qt::ScrollBarAlwaysOff);
    // Only whether GridLineWidth is positive reaches the view.
    w.setShowGrid(grid.GridLineWidth > 0);
    w.setFrameShape(grid.BorderStyle == vcl::TBorderStyle::bsNone ? QFrame::NoFrame
                                                                  : QFrame::StyledPanel);
}

QWidget* makeStatusBar(QtPeer&, vcl::TControl&, QWidget* parent) {
    return new StatusWidget(parent);
}

void syncStatusBar(vcl::TControl& control, QWidget& widget) {
    auto& status = static_cast<vcl::TStatusBar&>(control);
    auto& w = static_cast<StatusWidget&>(widget);
    w.setFrameShape(QFrame::NoFrame);
    // SimplePanel shows one label across the whole width with SimpleText, whatever Panels holds.
    const int count = status.SimplePanel ? 1 : status.Panels.Count();
    // Labels are removed or added at the end to match the count.
    while (static_cast<int>(w.labels.size()) > count) {
        delete w.labels.back();
        w.labels.pop_back();
    }
    while (static_cast<int>(w.labels.size()) < count) {
        auto* label = new QLabel(&w);
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        // Clicks fall through the labels to the StatusWidget beneath.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        // A child created after its parent is shown stays hidden unless shown explicitly.
        label->show();
        w.labels.push_back(label);
    }
    int left = 0;
    for (int i = 0; i < count; ++i) {
        QLabel* label = w.labels[static_cast<size_t>(i)];
        const bool last = i == count - 1;
        // The last panel stretches to fill the bar. A bar 300 wide with panels of 100 and 50 gives
        // 0–100, then 100 with width max(50, 200) = 200.
        const int width = status.SimplePanel ? control.Width()
                          : last ? std::max(status.Panels[i].Width, control.Width() - left)
                                 : status.Panels[i].Width;
        // Each label starts 2 pixels below the top and is 2 pixels shorter than the bar.
        const QRect place(left, 2, width, control.Height() - 2);
        if (label->geometry() != place) label->setGeometry(place);
        setTextIfChanged(label,
                         toQt(status.SimplePanel ? status.SimpleText : status.Panels[i].Text));
        left += width;
    }
}

QWidget* makeFrame(QtPeer&, vcl::TControl&, QWidget* parent) { return new QFrame(parent); }

void syncPanel(vcl::TControl& control, QWidget& widget) {
    auto& panel = static_cast<vcl::TPanel&>(control);
    auto& w = static_cast<QFrame&>(widget);
    // bvNone has no frame. Otherwise bvLowered is sunken and every other bevel raised.
    const auto shape =
        panel.BevelOuter == vcl::TPanelBevel::bvNone ? QFrame::NoFrame : QFrame::Panel;
    if (w.frameShape() != shape) w.setFrameShape(shape);
    w.setFrameShadow(panel.BevelOuter == vcl::TPanelBevel::bvLowered ? QFrame::Sunken
                                                                     : QFrame::Raised);
}

void syncBevel(vcl::TControl& control, QWidget& widget) {
    auto& bevel = static_cast<vcl::TBevel&>(control);
    auto& w = static_cast<QFrame&>(widget);
    // Line shapes draw one line, a spacer draws nothing, and any other shape draws a full panel.
    switch (bevel.Shape) {
        case vcl::TBevelShape::bsTopLine:
        case vcl::TBevelShape::bsBottomLine:
            w.setFrameShape(QFrame::HLine);
            break;
        case vcl::TBevelShape::bsLeftLine:
        case vcl::TBevelShape::bsRightLine:
            w.setFrameShape(QFrame::VLine);
            break;
        case vcl::TBevelShape::bsSpacer:
            w.setFrameShape(QFrame::NoFrame);
            break;
        default:
            w.setFrameShape(QFrame::Panel);
    }
    w.setFrameShadow(bevel.Style == vcl::TBevelStyle::bsLowered ? QFrame::Sunken : QFrame::Raised);
}

QWidget* makeImage(QtPeer&, vcl::TControl&, QWidget* parent) { return new PictureLabel(parent); }

void syncImage(vcl::TControl& control, QWidget& widget) {
    auto& image = static_cast<vcl::TImage&>(control);
    auto& w = static_cast<PictureLabel&>(widget);
    // The kept copy lets an unchanged picture skip rebuilding its pixmap. An empty picture clears
    // it.
    if (w.picture != image.Picture) {
        w.picture = image.Picture;
        w.setPixmap(image.Picture.empty() ? QPixmap() : QPixmap::fromImage(toImage(image.Picture)));
    }
    w.setScaledContents(image.Stretch);
    w.setAlignment(image.Center ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
}

QWidget* makeLabel(QtPeer&, vcl::TControl&, QWidget* parent) { return new QLabel(parent); }

void syncLabel(vcl::TControl& control, QWidget& widget) {
    auto& label = static_cast<vcl::TLabel&>(control);
    auto& w = static_cast<QLabel&>(widget);
    setTextIfChanged(&w, toQt(label.Caption));
    // Horizontal alignment follows the model, and the text always sits at the top.
    const Qt::Alignment alignment = label.Alignment == vcl::TAlignment::taCenter ? Qt::AlignHCenter
                                    : label.Alignment == vcl::TAlignment::taRightJustify
                                        ? Qt::AlignRight
                                        : Qt::AlignLeft;
    if (w.alignment() != (alignment | Qt::AlignTop)) w.setAlignment(alignment | Qt::AlignTop);
}

// A label that sizes itself to its caption does so in the font it is shown
// in: never narrower than its text.
QRect labelBounds(const vcl::TControl& control) {
    QRect bounds = modelBounds(control);
    const auto& label = static_cast<const vcl::TLabel&>(control);
    // Only an AutoSize label that is not aligned to its parent is measured. Aligned labels keep
    // the model's bounds.
    if (label.AutoSize && label.Align() == vcl::TAlign::alNone) {
        // The caption is measured in the font the widget uses. Bounds of 40x13 against a text of
        // 52x15 become 52x15, and a larger model size is kept.
        const QSize text = QFontMetrics(fontFor(control.Font)).size(0, toQt(label.Caption));
        bounds.setWidth(std::max(bounds.width(), text.width()));
        bounds.setHeight(std::max(bounds.height(), text.height()));
    }
    return bounds;
}

}  // namespace

// The mirrors are static locals built once on the first call, so the returned references stay
// valid for the program's life.
const ControlMirror& mirrorOf(vcl::ControlKind kind) {
    // Labels, pictures, status bars and panels are clicked through the
    // peer's event filter.
    static const ControlMirror PLAIN{makePlain, syncPlain, modelBounds, false};
    static const ControlMirror LABEL{makeLabel, syncLabel, labelBounds, true};
    static const ControlMirror BEVEL{makeFrame, syncBevel, modelBounds, false};
    static const ControlMirror PANEL{makeFrame, syncPanel, modelBounds, true};
    static const ControlMirror BUTTON{makePushButton<QPushButton>, syncButton, modelBounds, false};
    static const ControlMirror BIT_BUTTON{makePushButton<GlyphButton>, syncBitButton, modelBounds,
                                          false};
    static const ControlMirror CHECK_BOX{makeCheckBox, syncCheckBox, modelBounds, false};
    static const ControlMirror EDIT{makeEdit, syncEdit, modelBounds, false};
    static const ControlMirror MEMO{makeMemo, syncMemo, modelBounds, false};
    static const ControlMirror COMBO_BOX{makeComboBox, syncComboBox, modelBounds, false};
    static const ControlMirror IMAGE{makeImage, syncImage, modelBounds, true};
    static const ControlMirror STATUS_BAR{makeStatusBar, syncStatusBar, modelBounds, true};
    static const ControlMirror HEADER_CONTROL{makeHeaderControl, syncHeaderControl, modelBounds,
                                              false};
    static const ControlMirror STRING_GRID{makeStringGrid, syncStringGrid, modelBounds, false};
    static const ControlMirror PAGE_CONTROL{makePageControl, syncPageControl, modelBounds, false};
    static const ControlMirror TAB_SHEET{makeTabSheet, syncTabSheet, modelBounds, false};
    switch (kind) {  // every kind named: the compiler tells of one left out
        case vcl::ControlKind::PLAIN:
            return PLAIN;
        case vcl::ControlKind::LABEL:
            return LABEL;
        case vcl::ControlKind::BEVEL:
            return BEVEL;
        case vcl::ControlKind::PANEL:
            return PANEL;
        case vcl::ControlKind::BUTTON:
            return BUTTON;
        case vcl::ControlKind::BIT_BUTTON:
            return BIT_BUTTON;
        case vcl::ControlKind::CHECK_BOX:
            return CHECK_BOX;
        case vcl::ControlKind::EDIT:
            return EDIT;
        case vcl::ControlKind::MEMO:
            return MEMO;
        case vcl::ControlKind::COMBO_BOX:
            return COMBO_BOX;
        case vcl::ControlKind::IMAGE:
            return IMAGE;
        case vcl::ControlKind::STATUS_BAR:
            return STATUS_BAR;
        case vcl::ControlKind::HEADER_CONTROL:
            return HEADER_CONTROL;
        case vcl::ControlKind::STRING_GRID:
            return STRING_GRID;
        case vcl::ControlKind::PAGE_CONTROL:
            return PAGE_CONTROL;
        case vcl::ControlKind::TAB_SHEET:
            return TAB_SHEET;
    }
    // A value outside the named kinds, such as one made by a cast, falls back to the plain mirror.
    return PLAIN;
}

}  // namespace vclqt
