// The window as dorv opens it on the sample board, in real widgets on Qt's
// offscreen platform: the batch run, the four forms, the pages as they show.

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QTabBar>
#include <QTableView>
#include <QtTest/QTest>
#include <string>

#include "board/settings.h"
#include "gui/ball_pictures.h"
#include "gui/dorv_csv.h"
#include "gui/dorv_main.h"
#include "gui/dorv_manage.h"
#include "gui/dorv_version.h"
#include "gui/program_entry.h"
#include "runs/batch_driver.h"
#include "testsupport/temp_dir.h"
#include "vcl/application.h"
#include "vcl/qt/qt_peer.h"
#include "vcl/qt/qt_text.h"
#include "vcl/qt/testsupport/qt_test_application.h"

namespace {

using testsupport::readBytes;
using testsupport::writeBytes;

// Where a ball of `number` stands in its card: the cell of its range.
QPoint cellOf(int number) {
    static const QPoint places[8] = {{0, 0},   {38, 0}, {76, 0},  {0, 38},
                                     {76, 38}, {0, 76}, {38, 76}, {76, 76}};
    return places[(number - 1) / 5];
}

class WindowOpenTest : public testsupport::TempDirTest {
  protected:
    // dorv's start in a copy of examples/: the batch run, then the forms
    // as the program entry creates them.
    void open(const std::vector<std::string>& words) {
        writeBytes("who.txt", readBytes(DORV_EXAMPLES "/who.txt"));
        SharedSettings = DORV_CODE{};
        std::vector<std::string> arguments = {"dorv"};
        arguments.insert(arguments.end(), words.begin(), words.end());
        BatchDriver().runCommandLine(arguments);  // writes manage.txt
        BatchDriver driver;
        ASSERT_TRUE(driver.runCommandLine(arguments)) << readBytes("error.txt");
        SharedSettings.quitBeforeFinding = false;
        vcl::Application.Title = "dorv";
        createDorvForms();
        Form1->Show();
        window = peer.windowOf(Form1);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }
    void TearDown() override {
        destroyDorvForms();
        SharedSettings = DORV_CODE{};
        TempDirTest::TearDown();
    }

    // The user clicks the tab of page `index`.
    void clickTab(int index) {
        auto* tabs = peer.widgetOf(&Form1->PageControl1)->findChild<QTabBar*>();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
    }

    // The Matrix page as the window shows it, and the page's origin in it.
    QImage matrixShot(QPoint& origin) {
        origin = peer.widgetOf(&Form1->TabSheet2)->mapTo(window, QPoint(0, 0));
        return window->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    }

    // The colours at the ball places of a card whose left edge is `left`:
    // every number of `cells` (card order, the FREE cell "**") shows its
    // range's colour in the corner of its cell, FREE its own.
    static void expectCard(const QImage& shot, QPoint origin, int left,
                           const std::string (&cells)[12]) {
        for (int i = 1; i <= 9; ++i) {
            const int number = i == 5 ? 0 : std::atoi(cells[i].c_str());
            const QPoint cell = number == 0 ? QPoint(38, 38) : cellOf(number);
            const QPoint at = origin + QPoint(left, 0) + cell + QPoint(2, 2);
            EXPECT_EQ(shot.pixel(at), ballColour(number)) << "cell " << i << " number " << number;
        }
    }

    QApplication& app = vclqttest::testApplication();
    vclqt::QtPeer peer;  // made before the forms, so it outlives them
    QWidget* window = nullptr;
};

TEST_F(WindowOpenTest, OnTheSampleBoardTheWindowShowsTheTableAndTheCards) {
    open({});
    EXPECT_EQ(window->windowTitle(), "dorv");
    EXPECT_EQ(window->size(), QSize(510, 312));  // 518 x 339 less the frame
    // Opened on the CSV page: the grid shows the sorted table, the most
    // complete lines first, poster names in Japanese.
    EXPECT_EQ(Form1->PageControl1.ActivePage(), &Form1->TabSheet3);
    auto* grid = dynamic_cast<QTableView*>(peer.widgetOf(&Form1->StringGrid1));
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(grid->isVisible());
    const QAbstractItemModel* rows = grid->model();
    ASSERT_GT(rows->rowCount(), 0);
    EXPECT_EQ(rows->data(rows->index(0, 0)).toString(), "8");  // the best pick's lines
    bool japanese = false;
    for (int r = 0; r < 34 && !japanese; ++r)
        japanese = rows->data(rows->index(r, 6)).toString().contains(QString::fromUtf8("名無し"));
    EXPECT_TRUE(japanese);

    // The Matrix page shows the draw on the left; the first resize took the
    // right card away. F7 checks the pick box, which holds the draw: the
    // right card shows it, all eight lines complete.
    clickTab(1);
    EXPECT_EQ(Form1->PageControl1.ActivePage(), &Form1->TabSheet2);
    QPoint origin;
    expectCard(matrixShot(origin), origin, 0, SharedSettings.drawCells);
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window, Qt::Key_F7);
    const QImage shot = matrixShot(origin);
    const int width = Form1->ClientWidth() - 8;
    ASSERT_EQ(width, 502);
    expectCard(shot, origin, 0, SharedSettings.drawCells);
    expectCard(shot, origin, width - BALL_SIZE * 3, SharedSettings.pickCells);
    for (int k = 0; k < 8; ++k) EXPECT_EQ(SharedSettings.pickCells[k], SharedSettings.drawCells[k]);
    EXPECT_EQ(vclqt::fromQt(window->windowTitle()), Form1->matrixCaption);
}

TEST_F(WindowOpenTest, WithIItOpensOnTheMatrixPageWithTheBoardsSecondLine) {
    open({"-i", "-to-", "-e-"});  // the board as it stands
    EXPECT_EQ(Form1->PageControl1.ActivePage(), &Form1->TabSheet2);
    EXPECT_TRUE(peer.widgetOf(&Form1->TabSheet2)->isVisible());
    EXPECT_EQ(SharedSettings.pickLine, "03 08 12 /17 22 /29 33 38 //");
    QPoint origin;
    const QImage shot = matrixShot(origin);
    expectCard(shot, origin, 0, SharedSettings.drawCells);
    expectCard(shot, origin, 502 - BALL_SIZE * 3, SharedSettings.pickCells);
}

}  // namespace
