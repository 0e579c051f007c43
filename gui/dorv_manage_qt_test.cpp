// The Manage dialog in real widgets on Qt's offscreen platform: opened from
// the main window, its check boxes clicked and "Save" pressed through Qt.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>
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
#include "testsupport/temp_dir.h"
#include "vcl/application.h"
#include "vcl/qt/qt_peer.h"
#include "vcl/qt/testsupport/qt_test_application.h"

namespace {

using testsupport::readBytes;

class ManageQtTest : public testsupport::TempDirTest {
  protected:
    void SetUp() override {
        SharedSettings = DORV_CODE{};
        testsupport::writeManage({{1, "mine.txt"}, {13, "7"}});
        testsupport::writeLines("who.txt", testsupport::tripletBoard());
        testsupport::writeLines("tabulate.csv", {});
        publishManageSettings(ManageSettings{}, SettingsSource::settingsFile);
        SharedSettings.manageFile = platform::currentDirectory() + "/manage.txt";
        SharedSettings.drawLine = testsupport::DRAW;
        SharedSettings.resultFile = "tabulate.csv";
        createDorvForms();
        Form1->Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(peer.windowOf(Form1)));
    }
    void TearDown() override {
        destroyDorvForms();
        SharedSettings = DORV_CODE{};
        TempDirTest::TearDown();
    }

    // Opens the dialog from the File menu and runs `user` once its window is
    // up; a dialog the user leaves open is closed after a few seconds, so a
    // failing test cannot hang.
    void manage(const std::function<void(QWidget& dialog)>& user) {
        bool acted = false;
        QTimer::singleShot(0, [&] {
            QWidget* dialog = peer.windowOf(OKBottomDlg);
            if (dialog != nullptr && QTest::qWaitForWindowActive(dialog)) {
                acted = true;
                user(*dialog);
            }
        });
        QTimer guard;  // stops with this call
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [] {
            if (OKBottomDlg->Modal()) OKBottomDlg->Close();
        });
        guard.start(5000);
        Form1->Manage1.Click();
        EXPECT_TRUE(acted);
        EXPECT_FALSE(OKBottomDlg->Visible);
    }

    // A key as the user presses it: to the widget that has the focus.
    static void press(QWidget& dialog, Qt::Key key) {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus != nullptr ? focus : &dialog, key);
    }

    template <class W>
    W* widget(vcl::TControl& control) {
        return dynamic_cast<W*>(peer.widgetOf(&control));
    }

    QApplication& app = vclqttest::testApplication();
    vclqt::QtPeer peer;  // made before the forms, so it outlives them
};

TEST_F(ManageQtTest, ClickedBoxesAreSavedIntoTheSettingsFile) {
    manage([&](QWidget&) {
        auto* cell5 = widget<QCheckBox>(OKBottomDlg->CheckBox1);
        auto* preedit = widget<QCheckBox>(OKBottomDlg->CheckBox3);
        auto* overwrite = widget<QCheckBox>(OKBottomDlg->CheckBox5);
        ASSERT_NE(cell5, nullptr);
        // The boxes show the window's flags: preedit on, the others off.
        EXPECT_FALSE(cell5->isChecked());
        EXPECT_TRUE(preedit->isChecked());
        QTest::mouseClick(cell5, Qt::LeftButton);
        QTest::mouseClick(preedit, Qt::LeftButton);
        QTest::mouseClick(overwrite, Qt::LeftButton);
        EXPECT_TRUE(OKBottomDlg->CheckBox1.Checked);
        QTest::mouseClick(widget<QPushButton>(OKBottomDlg->OKBtn), Qt::LeftButton);
    });
    EXPECT_EQ(readBytes("manage.txt"),
              testsupport::crlf("mine.txt\nexclude.txt\n2\n1\n1\n0\n0\n5000\n1\n0\n1\n"
                                "1\n7\n20\n20\n800\n600\n1\n"));
}

TEST_F(ManageQtTest, EscapeClosesWithoutSavingAndEnterSaves) {
    const std::string before = readBytes("manage.txt");
    manage([&](QWidget& dialog) {
        QTest::mouseClick(widget<QCheckBox>(OKBottomDlg->CheckBox4), Qt::LeftButton);
        press(dialog, Qt::Key_Escape);
    });
    EXPECT_EQ(readBytes("manage.txt"), before);

    manage([&](QWidget& dialog) {
        QTest::mouseClick(widget<QCheckBox>(OKBottomDlg->CheckBox4), Qt::LeftButton);
        press(dialog, Qt::Key_Return);
    });
    EXPECT_EQ(readBytes("manage.txt"),
              testsupport::crlf("mine.txt\nexclude.txt\n2\n0\n1\n0\n1\n5000\n1\n1\n0\n"
                                "1\n7\n20\n20\n800\n600\n1\n"));
}

}  // namespace
