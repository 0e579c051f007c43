// The main window's commands in real widgets on Qt's offscreen platform: the
// keys and clicks go through Qt and the peer, not through the handlers.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QtTest/QTest>
#include <cstdio>
#include <functional>
#include <string>

#include "board/manage_settings.h"
#include "board/settings.h"
#include "gui/dorv_csv.h"
#include "gui/dorv_main.h"
#include "gui/dorv_manage.h"
#include "gui/dorv_version.h"
#include "gui/program_entry.h"
#include "platform/files.h"
#include "testsupport/fixtures.h"
#include "testsupport/scratch_dir.h"
#include "testsupport/temp_dir.h"
#include "vcl/application.h"
#include "vcl/qt/qt_peer.h"
#include "vcl/qt/testsupport/qt_test_application.h"

namespace {

// The four forms after a batch run over a board text, the main window shown.
class CommandsQtTest : public testsupport::TempDirTest {
  protected:
    void SetUp() override {
        SharedSettings = DORV_CODE{};
        testsupport::writeManage();
        testsupport::writeLines("who.txt", testsupport::tripletBoard());
        testsupport::writeLines("exclude.txt", {"spam"});
        testsupport::writeLines("tabulate.csv", {});
        testsupport::writeLines("optional.txt", {"dorv -q"});
        publishManageSettings(ManageSettings{}, SettingsSource::settingsFile);
        SharedSettings.manageFile = platform::currentDirectory() + "/manage.txt";
        SharedSettings.drawLine = testsupport::DRAW;
        SharedSettings.resultFile = "tabulate.csv";
        createDorvForms();
        Form1->Show();
        window = peer.windowOf(Form1);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }
    void TearDown() override {
        destroyDorvForms();
        SharedSettings = DORV_CODE{};
        TempDirTest::TearDown();
    }
    // A key pressed where the user would press it: on the focused widget.
    void press(Qt::Key key) {
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused ? focused : window, key);
    }
    template <class W>
    W* widget(vcl::TControl& control) {
        return dynamic_cast<W*>(peer.widgetOf(&control));
    }

    QApplication& app = vclqttest::testApplication();
    vclqt::QtPeer peer;  // made before the forms, so it outlives them
    QWidget* window = nullptr;
};

TEST_F(CommandsQtTest, MenuShortcutsWorkInTheWindow) {
    press(Qt::Key_F10);  // Window / Large
    EXPECT_EQ(Form1->Width(), 1022);
    EXPECT_EQ(Form1->Height(), 711);
    EXPECT_EQ(Form1->cornerMode, 1);
    press(Qt::Key_F5);  // Window / Standard
    EXPECT_EQ(Form1->Width(), 518);
    EXPECT_EQ(Form1->cornerMode, 0);
    press(Qt::Key_F7);  // File / Matrix: the pick box holds the draw
    EXPECT_EQ(Form1->PageControl1.ActivePage(), &Form1->TabSheet2);
    EXPECT_EQ(window->windowTitle().toStdString(),
              "dorv : " + testsupport::DRAW + "1-2-3, 7-8-9, 1-4-7, 3-6-9, 4-6, 2-8, 1-9, 3-7/");
}

TEST_F(CommandsQtTest, MenuItemsChosenInTheMenuBarRunTheirCommands) {
    // The menu bar's action for a model item, by its caption.
    const auto action = [&](const char* caption) -> QAction* {
        for (QAction* candidate : window->findChildren<QAction*>())
            if (candidate->text() == caption) return candidate;
        return nullptr;
    };
    ASSERT_NE(action("Sma&ll"), nullptr);
    action("Sma&ll")->trigger();  // Window / Small
    EXPECT_EQ(Form1->Width(), 263);
    EXPECT_EQ(Form1->Height(), 228);
    action("&Eight")->trigger();  // File / Count / Eight
    EXPECT_EQ(Form1->ComboBox1.ItemIndex(), 7);
    EXPECT_NE(Form1->Memo1.Text.find(testsupport::WINNER), std::string::npos);
    EXPECT_EQ(widget<QComboBox>(Form1->ComboBox1)->currentText().toStdString(), "Count Eight");
}

TEST_F(CommandsQtTest, AnOptionLineTypedIntoTheCountBoxRunsOnCount) {
    Form1->PageControl1.SetActivePage(&Form1->TabSheet1);
    peer.sync();
    QComboBox* box = widget<QComboBox>(Form1->ComboBox1);
    ASSERT_NE(box, nullptr);
    box->setFocus();
    box->lineEdit()->selectAll();
    // The blanks of the line stay text: Space in the box loads no option line.
    QTest::keyClicks(box, "dorv who.txt -c8");
    EXPECT_EQ(Form1->ComboBox1.Text, "dorv who.txt -c8");
    EXPECT_EQ(Form1->ComboBox1.Items.size(), 8u);

    QTest::mouseClick(widget<QPushButton>(Form1->BitBtn1), Qt::LeftButton);
    EXPECT_EQ(Form1->countMode, 8);
    ASSERT_FALSE(Form1->resultFile.empty());
    const std::string report = Form1->Memo1.Text;
    EXPECT_NE(report.find(testsupport::WINNER), std::string::npos);
    EXPECT_EQ(report.find(testsupport::RUNNER), std::string::npos);
    EXPECT_NE(
        widget<QPlainTextEdit>(Form1->Memo1)->toPlainText().toStdString().find(testsupport::WINNER),
        std::string::npos);
}

// A page change takes the focus off the memo on the page left behind, so
// Space loads the option lines again.
TEST_F(CommandsQtTest, SpaceAfterThePageLeftTheMemoLoadsTheOptionLines) {
    QPlainTextEdit* memo = widget<QPlainTextEdit>(Form1->Memo1);
    QTabBar* tabs = peer.widgetOf(&Form1->PageControl1)->findChild<QTabBar*>();
    ASSERT_NE(tabs, nullptr);
    const auto clickTab = [&](vcl::TTabSheet& sheet) {
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(sheet.PageIndex()).center());
    };
    const auto csvTab = [&] { clickTab(Form1->TabSheet3); };
    const auto f7 = [&] { press(Qt::Key_F7); };  // File/Matrix
    struct Case {
        const char* change;
        std::function<void()> leavePage;
        bool optionFile;
        std::size_t items;
    };
    const Case cases[] = {
        {"CSV tab", csvTab, false, 8}, {"F7", f7, false, 8}, {"CSV tab", csvTab, true, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.change) + (c.optionFile ? ", optional.txt" : ""));
        if (c.optionFile)
            testsupport::writeLines("optional.txt", {"dorv -q"});
        else
            std::remove("optional.txt");
        clickTab(Form1->TabSheet1);
        memo->setFocus();
        QTest::keyClicks(memo, "a b ");
        ASSERT_EQ(Form1->ActiveControl, &Form1->Memo1);
        EXPECT_EQ(Form1->ComboBox1.Items.size(), 8u);  // blanks typed into the memo are text

        c.leavePage();
        EXPECT_EQ(Form1->ActiveControl, &Form1->PageControl1);
        EXPECT_EQ(QApplication::focusWidget(), peer.widgetOf(&Form1->PageControl1));
        press(Qt::Key_Space);
        EXPECT_EQ(Form1->ComboBox1.Items.size(), c.items);
        if (c.optionFile)
            EXPECT_EQ(widget<QComboBox>(Form1->ComboBox1)->currentText().toStdString(), "dorv -q");
        else
            EXPECT_EQ(testsupport::readBytes("error.txt"), "e46: oc.optional[0] == EMPTY\r\n");
    }
}

}  // namespace
