// The Qt peer on Qt's offscreen platform: model forms shown as real widgets,
// the user's actions coming back as the model's events.

#include "vcl/qt/qt_peer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>
#include <QtTest/QTest>
#include <memory>
#include <string>
#include <vector>

#include "testsupport/sjis.h"
#include "vcl/form.h"
#include "vcl/header_control.h"
#include "vcl/image.h"
#include "vcl/page_control.h"
#include "vcl/qt/qt_text.h"
#include "vcl/qt/testsupport/qt_test_application.h"
#include "vcl/status_bar.h"
#include "vcl/std_controls.h"
#include "vcl/string_grid.h"
#include "vcl/timer.h"

namespace {

using testsupport::sjis;

// A form like the main window: 518 x 339 with a File menu (Exit on F3).
class TestForm : public vcl::TForm {
  public:
    TestForm() {
        SetBounds(100, 50, 518, 339);
        File.Caption = "&File";
        Exit.Caption = "E&xit";
        Exit.ShortCut = vcl::VK_F3;
        Menu.Items.Add(&File);
        File.Add(&Exit);
        SetMenu(&Menu);
        Label.SetBounds(8, 8, 100, 20);
        Edit.SetBounds(8, 40, 200, 26);
        Button.SetBounds(220, 40, 68, 30);
        Box.SetBounds(8, 80, 120, 20);
        Combo.SetBounds(8, 110, 224, 26);
    }
    vcl::TMainMenu Menu;
    vcl::TMenuItem File;
    vcl::TMenuItem Exit;
    vcl::TLabel Label{this};
    vcl::TEdit Edit{this};
    vcl::TButton Button{this};
    vcl::TCheckBox Box{this};
    vcl::TComboBox Combo{this};
};

class QtPeerTest : public ::testing::Test {
  protected:
    ~QtPeerTest() override { vcl::Application.Reset(); }

    // Focuses a control's widget in its window, made the active one.
    void focus(vcl::TControl& control) {
        QWidget* widget = peer.widgetOf(&control);
        ASSERT_TRUE(QTest::qWaitForWindowActive(widget->window()));
        widget->setFocus();
    }

    template <class W>
    W* widget(vcl::TControl& control) {
        return dynamic_cast<W*>(peer.widgetOf(&control));
    }

    QApplication& app = vclqttest::testApplication();
    vclqt::QtPeer peer;  // made before the forms of a test, so it outlives them
};

TEST_F(QtPeerTest, AShownFormHasAWidgetForEveryControlShowingItsState) {
    TestForm form;
    form.Caption = sjis("抽選 dorv");
    form.Label.Caption = sjis("ぬるぽ");
    form.Edit.Text = "01 06 11 /16 21 /26 31 36 //";
    form.Button.Caption = "Count";
    form.Box.Caption = "manage.txt";
    form.Box.Checked = true;
    form.Combo.Items = {"Count One", "Count Two"};
    form.Combo.SetItemIndex(1);
    form.Show();

    QWidget* window = peer.windowOf(&form);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    // Once the window system has placed it, the form is where the model put it.
    QTest::qWait(100);
    EXPECT_EQ(form.Left(), 100);
    EXPECT_EQ(form.Top(), 50);
    EXPECT_EQ(window->frameGeometry().topLeft(), QPoint(100, 50));
    EXPECT_EQ(window->windowTitle(), QString::fromUtf8("抽選 dorv"));
    // The client area 510 x 292 under a menu bar of 20.
    EXPECT_EQ(window->size(), QSize(510, 312));
    EXPECT_EQ(widget<QLabel>(form.Label)->text(), QString::fromUtf8("ぬるぽ"));
    EXPECT_EQ(widget<QLabel>(form.Label)->geometry(), QRect(8, 8, 100, 20));
    EXPECT_EQ(widget<QLabel>(form.Label)->mapTo(window, QPoint(0, 0)), QPoint(8, 28));
    EXPECT_EQ(widget<QLineEdit>(form.Edit)->text(), "01 06 11 /16 21 /26 31 36 //");
    EXPECT_EQ(widget<QPushButton>(form.Button)->text(), "Count");
    EXPECT_TRUE(widget<QCheckBox>(form.Box)->isChecked());
    EXPECT_EQ(widget<QComboBox>(form.Combo)->count(), 2);
    EXPECT_EQ(widget<QComboBox>(form.Combo)->currentText(), "Count Two");
    const QFont font = widget<QLabel>(form.Label)->font();
    EXPECT_TRUE(QFontInfo(font).family().contains("IPA")) << QFontInfo(font).family().toStdString();

    // A label that sizes itself is never narrower than its text in the font
    // it is shown in; one that does not keeps its width.
    form.Label.Caption = "Bingo-5 finder";
    form.Label.SetBounds(8, 8, 10, 20);
    peer.sync();
    QLabel* label = widget<QLabel>(form.Label);
    EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance("Bingo-5 finder"));
    form.Label.AutoSize = false;
    peer.sync();
    EXPECT_EQ(label->width(), 10);

    // Changes of the model show at the next sync; a hidden form hides.
    form.Label.Caption = "changed";
    form.Label.Visible = false;
    form.SetBounds(100, 50, 600, 400);
    peer.sync();
    EXPECT_EQ(widget<QLabel>(form.Label)->text(), "changed");
    EXPECT_FALSE(widget<QLabel>(form.Label)->isVisible());
    EXPECT_EQ(window->size(), QSize(592, 373));
    form.Hide();
    EXPECT_FALSE(window->isVisible());
}

TEST_F(QtPeerTest, TypedTextReachesTheModelAsShiftJisAndUnknownCharactersAsQuestionMarks) {
    TestForm form;
    std::string changedTo;
    form.Edit.OnChange = [&](vcl::TObject*) { changedTo = form.Edit.Text; };
    form.Show();
    QLineEdit* edit = widget<QLineEdit>(form.Edit);
    focus(form.Edit);
    // Japanese comes from the input method as a committed text.
    QInputMethodEvent typed;
    typed.setCommitString(QString::fromUtf8("日本한"));
    QApplication::sendEvent(edit, &typed);
    EXPECT_EQ(form.Edit.Text, sjis("日本") + "?");
    EXPECT_EQ(changedTo, form.Edit.Text);
    // The model's selection counts bytes: the cursor stands after 5 of them.
    EXPECT_EQ(form.Edit.SelStart, 5);
    // A caption set in the model comes back unchanged from the window.
    form.Caption = sjis("ＣＳＶ：抽選");
    peer.sync();
    EXPECT_EQ(vclqt::fromQt(peer.windowOf(&form)->windowTitle()), form.Caption);
}

TEST_F(QtPeerTest, ATabClickRaisesOnChangeAndAPageSetByCodeDoesNot) {
    vcl::TForm form;
    form.SetBounds(0, 0, 518, 339);
    vcl::TPageControl pages(&form);
    pages.SetAlign(vcl::TAlign::alClient);
    vcl::TTabSheet triplet(&pages), matrix(&pages), csv(&pages);
    triplet.Caption = "Triplet";
    matrix.Caption = "Matrix";
    csv.Caption = "CSV";
    int changes = 0;
    pages.OnChange = [&](vcl::TObject*) { ++changes; };
    form.Show();
    auto* tabs = peer.widgetOf(&pages)->findChild<QTabBar*>();
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->count(), 3);
    EXPECT_EQ(tabs->tabText(1), "Matrix");

    pages.SetActivePageIndex(2);
    peer.sync();
    EXPECT_EQ(tabs->currentIndex(), 2);
    EXPECT_TRUE(peer.widgetOf(&csv)->isVisible());
    EXPECT_EQ(changes, 0);

    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(pages.ActivePage(), &matrix);
    EXPECT_TRUE(peer.widgetOf(&matrix)->isVisible());
    EXPECT_FALSE(peer.widgetOf(&csv)->isVisible());
}

// A memo is an edit and a bit button a button in the model: each still shows
// as its own kind, and so does a control class derived from one of them.
TEST_F(QtPeerTest, EveryKindOfControlShowsInAWidgetOfItsOwnKind) {
    struct LoggedMemo : vcl::TMemo {
        using TMemo::TMemo;
    };
    vcl::TForm form;
    form.SetBounds(0, 0, 518, 339);
    vcl::TMemo memo(&form);
    LoggedMemo logged(&form);
    vcl::TEdit edit(&form);
    vcl::TButton button(&form);
    vcl::TBitBtn bitButton(&form);
    vcl::TCheckBox box(&form);
    vcl::TComboBox combo(&form);
    vcl::TLabel label(&form);
    vcl::TImage image(&form);
    vcl::TPanel panel(&form);
    vcl::TBevel bevel(&form);
    vcl::TStatusBar status(&form);
    vcl::THeaderControl header(&form);
    vcl::TStringGrid grid(&form);
    vcl::TPageControl pages(&form);
    vcl::TTabSheet sheet(&pages);
    struct Case {
        vcl::TControl* control;
        const char* widgetClass;
        bool clickable;  // a click is the control's OnClick
    };
    const Case cases[] = {
        {&memo, "QPlainTextEdit", false},  {&logged, "QPlainTextEdit", false},
        {&edit, "QLineEdit", false},       {&button, "QPushButton", true},
        {&bitButton, "QPushButton", true}, {&box, "QCheckBox", true},
        {&combo, "QComboBox", false},      {&label, "QLabel", true},
        {&image, "QLabel", true},          {&panel, "QFrame", true},
        {&bevel, "QFrame", false},         {&status, "QFrame", true},
        {&header, "QHeaderView", false},   {&grid, "QTableView", false},
        {&pages, "QWidget", false},        {&sheet, "QWidget", false},
    };
    std::vector<vcl::TControl*> clicked;
    int left = 0;
    for (const Case& c : cases) {
        if (c.control->Align() == vcl::TAlign::alNone) c.control->SetBounds(left, 30, 28, 28);
        left += 30;
        c.control->OnClick = [&clicked](vcl::TObject* sender) {
            clicked.push_back(static_cast<vcl::TControl*>(sender));
        };
    }
    bitButton.Glyph = vcl::Bitmap(16, 16, 0xFF0000FFu);
    form.Show();

    std::vector<vcl::TControl*> clickable;
    for (const Case& c : cases) {
        QWidget* shown = peer.widgetOf(c.control);
        ASSERT_NE(shown, nullptr);
        EXPECT_STREQ(shown->metaObject()->className(), c.widgetClass)
            << static_cast<int>(c.control->Kind());
        if (c.clickable) clickable.push_back(c.control);
        if (c.control != &combo && c.control != &pages)  // a list, a tab row of their own
            QTest::mouseClick(shown, Qt::LeftButton);
    }
    EXPECT_EQ(clicked, clickable);
    EXPECT_FALSE(widget<QPushButton>(bitButton)->icon().isNull());
    EXPECT_TRUE(widget<QPushButton>(button)->icon().isNull());
}

TEST_F(QtPeerTest, AGrabOfAPictureHasTheColoursOfItsBitmap) {
    vcl::TForm form;
    form.SetBounds(0, 0, 200, 100);
    // A ball-like picture: a square of one colour with a black mark inside.
    vcl::TImage ball(&form), plain(&form);
    ball.SetBounds(0, 0, 38, 38);
    ball.Picture = vcl::Bitmap(38, 38, 0xFFFFCD59u);
    ball.Picture.fillRect(10, 12, 6, 14, 0xFF000000u);
    plain.SetBounds(38, 0, 38, 38);
    plain.Picture = vcl::Bitmap(38, 38, 0xFFC0C698u);
    form.Show();
    const QImage shot =
        peer.windowOf(&form)->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < 38; ++y)
        for (int x = 0; x < 38; ++x) {
            ASSERT_EQ(shot.pixel(x, y), ball.Picture.pixel(x, y)) << x << "," << y;
            ASSERT_EQ(shot.pixel(38 + x, y), 0xFFC0C698u) << x << "," << y;
        }
    EXPECT_EQ(shot.pixel(12, 20), 0xFF000000u);
}

TEST_F(QtPeerTest, KeysGoToMenuShortcutsThenThePreviewingFormThenTheControl) {
    TestForm form;
    std::vector<std::string> log;
    form.Exit.OnClick = [&](vcl::TObject*) { log.push_back("Exit"); };
    form.KeyPreview = true;
    form.OnKeyDown = [&](vcl::TObject*, vcl::Word& key, vcl::TShiftState) {
        log.push_back("form " + std::to_string(key));
    };
    form.OnKeyUp = [&](vcl::TObject*, vcl::Word& key, vcl::TShiftState) {
        log.push_back("form up " + std::to_string(key));
    };
    form.Edit.OnKeyDown = [&](vcl::TObject*, vcl::Word& key, vcl::TShiftState) {
        log.push_back("edit " + std::to_string(key));
    };
    form.Show();
    QLineEdit* edit = widget<QLineEdit>(form.Edit);
    focus(form.Edit);
    ASSERT_EQ(form.ActiveControl, &form.Edit);
    QTest::keyClick(edit, Qt::Key_F3);
    QTest::keyClick(edit, Qt::Key_Space);
    QTest::keyClick(edit, Qt::Key_F12);
    EXPECT_EQ(log, (std::vector<std::string>{"Exit", "form up 114", "form 32", "edit 32",
                                             "form up 32", "form 123", "edit 123", "form up 123"}));
    EXPECT_EQ(form.Edit.Text, " ");  // the blank still reached the edit
}

TEST_F(QtPeerTest, TheFocusOfTheFormFollowsQtAndNeverRestsOnAHiddenControl) {
    TestForm form;
    form.Show();
    QWidget* window = peer.windowOf(&form);
    focus(form.Edit);
    ASSERT_EQ(form.ActiveControl, &form.Edit);
    form.Edit.Visible = false;  // by code: no parent but the form can take it
    peer.sync();
    EXPECT_EQ(form.ActiveControl, nullptr);
    EXPECT_EQ(QApplication::focusWidget(), window);

    focus(form.Combo);
    ASSERT_EQ(form.ActiveControl, &form.Combo);
    QApplication::focusWidget()->clearFocus();  // focus to no widget
    EXPECT_EQ(form.ActiveControl, nullptr);

    // Another window made active, one without controls: the form keeps its
    // focused control.
    focus(form.Combo);
    vcl::TForm other;
    other.SetBounds(0, 0, 100, 100);
    other.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(peer.windowOf(&other)));
    EXPECT_EQ(form.ActiveControl, &form.Combo);
}

TEST_F(QtPeerTest, AKeypadDigitIsAKeyOfItsOwnAndNotTheDigitOfTheMainKeyboard) {
    TestForm form;
    std::vector<std::string> log;
    form.Edit.OnKeyDown = [&](vcl::TObject*, vcl::Word& key, vcl::TShiftState shift) {
        if (key == vcl::VK_CONTROL) return;  // the modifier's own press
        log.push_back(std::to_string(key) + ((shift & vcl::ssCtrl) ? " ctrl" : ""));
    };
    form.Show();
    QLineEdit* edit = widget<QLineEdit>(form.Edit);
    focus(form.Edit);
    QTest::keyClick(edit, Qt::Key_0, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_0, Qt::ControlModifier | Qt::KeypadModifier);
    QTest::keyClick(edit, Qt::Key_9, Qt::KeypadModifier);
    EXPECT_EQ(log, (std::vector<std::string>{"48 ctrl", "96 ctrl", "105"}));
}

TEST_F(QtPeerTest, AModalDialogRunsTimersUntilItsButtonClosesIt) {
    TestForm owner;
    owner.Show();
    vcl::TForm dialog;
    dialog.BorderStyle = vcl::TFormBorderStyle::bsDialog;
    dialog.SetBounds(20, 20, 271, 271);
    vcl::TButton ok(&dialog), cancel(&dialog);
    ok.ModalResult = vcl::mrOk;
    ok.Default = true;
    cancel.ModalResult = vcl::mrCancel;
    cancel.Cancel = true;
    cancel.SetBounds(80, 0, 68, 30);
    vcl::TTimer timer;
    timer.SetInterval(5);
    int ticks = 0;
    timer.OnTimer = [&](vcl::TObject*) {
        if (++ticks == 3) widget<QPushButton>(ok)->click();
    };
    // A timer that goes inside its own tick.
    auto once = std::make_unique<vcl::TTimer>();
    once->SetInterval(1);
    once->OnTimer = [&](vcl::TObject*) { once.reset(); };
    EXPECT_EQ(dialog.ShowModal(), vcl::mrOk);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(once, nullptr);
    EXPECT_FALSE(peer.windowOf(&dialog)->isVisible());
    // The window shown before the dialog is the active one again.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return QApplication::activeWindow() == peer.windowOf(&owner); }, 2000));

    // Esc presses the cancel button; the close box gives the cancel result.
    timer.OnTimer = [&](vcl::TObject*) {
        QWidget* focus = QApplication::focusWidget();  // where Qt delivers a key
        QWidget* window = peer.windowOf(&dialog);
        QTest::keyClick(focus && focus->window() == window ? focus : window, Qt::Key_Escape);
    };
    EXPECT_EQ(dialog.ShowModal(), vcl::mrCancel);
    timer.OnTimer = [&](vcl::TObject*) { peer.windowOf(&dialog)->close(); };
    EXPECT_EQ(dialog.ShowModal(), vcl::mrCancel);
}

TEST_F(QtPeerTest, TheUserResizingTheWindowResizesTheFormWithOneOnResize) {
    TestForm form;
    int resizes = 0;
    form.OnResize = [&](vcl::TObject*) { ++resizes; };
    form.Show();
    resizes = 0;
    peer.windowOf(&form)->resize(700, 420);
    EXPECT_EQ(form.Width(), 708);
    EXPECT_EQ(form.Height(), 447);  // 420 + the frame's 23 + 4
    EXPECT_EQ(form.ClientHeight(), 400);
    EXPECT_EQ(resizes, 1);
}

TEST_F(QtPeerTest, DraggingAHeaderSectionRaisesOnSectionResizeAndCodeDoesNot) {
    vcl::TForm form;
    form.SetBounds(0, 0, 518, 339);
    vcl::THeaderControl header(&form);
    for (const char* text : {"Lines", "Bingo-5", "QP"}) {
        vcl::THeaderSection* section = header.Sections.Add();
        section->Text = text;
        section->Width = 60;
    }
    int resized = 0;
    header.OnSectionResize = [&](vcl::THeaderControl*, vcl::THeaderSection*) { ++resized; };
    form.Show();
    auto* view = widget<QHeaderView>(header);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->sectionSize(1), 60);
    header.Sections[1].Width = 90;
    peer.sync();
    EXPECT_EQ(view->sectionSize(1), 90);
    EXPECT_EQ(resized, 0);

    // Drag the right edge of section 0 (x 60) to x 80.
    QWidget* area = view->viewport();
    QTest::mousePress(area, Qt::LeftButton, {}, QPoint(59, 8));
    QMouseEvent move(QEvent::MouseMove, QPointF(79, 8), area->mapToGlobal(QPointF(79, 8)),
                     Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(area, &move);
    QTest::mouseRelease(area, Qt::LeftButton, {}, QPoint(79, 8));
    EXPECT_EQ(resized, 1);
    EXPECT_EQ(header.Sections[0].Width, 80);
}

}  // namespace
