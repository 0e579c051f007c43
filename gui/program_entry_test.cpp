/*
 * Runs the whole window start-up inside a temp directory with a headless peer. SetUp fills
 * SharedSettings with a draw line, a manage file in the temp directory, a who file, count mode 2
 * and 5000 CSV rows, so the forms have settings to build from. TearDown resets the application and
 * then the settings. The single test records its observations during the one script run, closes
 * the main window, and then checks the result 0, the title, the help file, and that the forms and
 * globals are gone.
 */
#include "gui/program_entry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "board/settings.h"
#include "gui/dorv_csv.h"
#include "gui/dorv_main.h"
#include "gui/dorv_manage.h"
#include "gui/dorv_version.h"
#include "platform/files.h"
#include "testsupport/temp_dir.h"
#include "vcl/application.h"
#include "vcl/headless_peer.h"
#include "vcl/timer.h"

namespace {

class ProgramEntryTest : public testsupport::TempDirTest {
  protected:
    void SetUp() override {
        SharedSettings = DORV_CODE{};
        SharedSettings.drawLine = "01 06 11 /16 21 /26 31 36 //";
        SharedSettings.manageFile = platform::currentDirectory() + "/manage.txt";
        SharedSettings.whoFile = "who.txt";
        SharedSettings.countMode = 2;
        SharedSettings.csvRows = 5000;
    }
    void TearDown() override {
        vcl::Application.Reset();
        SharedSettings = DORV_CODE{};
        TempDirTest::TearDown();
    }
};

TEST_F(ProgramEntryTest, TheMainWindowAndTheThreeHiddenDialogsRunUntilTheMainWindowCloses) {
    vcl::HeadlessPeer peer;
    int steps = 0;
    bool formsInOrder = false;
    bool dialogsHidden = false;
    bool csvTimerRuns = false;
    bool helpOpens = false;
    peer.script = [&] {
        ++steps;
        const auto& forms = vcl::Application.Forms();
        formsInOrder = forms.size() == 4 && forms[0] == Form1 && forms[1] == OKBottomDlg &&
                       forms[2] == OKHelpRightDlg && forms[3] == OKBottomDlg1 &&
                       vcl::Application.MainForm() == Form1;
        dialogsHidden = Form1->Visible && !OKBottomDlg->Visible && !OKHelpRightDlg->Visible &&
                        !OKBottomDlg1->Visible;
        const auto& timers = vcl::Application.Timers();
        csvTimerRuns = OKBottomDlg1->Timer1.Enabled() &&
                       std::find(timers.begin(), timers.end(), &OKBottomDlg1->Timer1) != timers.end();
        // True only reports that the OnHelp handler took the request; the handler ignores whether
        // the document opened.
        helpOpens = vcl::Application.HelpContext(117);  // no document here: nothing opens
        // Closing the main form ends Run, which is why the script runs exactly once.
        Form1->Close();
    };
    EXPECT_EQ(runDorvWindow(), 0);
    EXPECT_EQ(steps, 1);
    EXPECT_TRUE(formsInOrder);
    EXPECT_TRUE(dialogsHidden);
    EXPECT_TRUE(csvTimerRuns);
    EXPECT_TRUE(helpOpens);
    EXPECT_EQ(vcl::Application.Title, "dorv");
    // A search rather than equality still passes if the build setting puts a path around the name.
    EXPECT_NE(vcl::Application.HelpFile.find("dorv.pdf"), std::string::npos);
    // The forms are gone, and so are their instances.
    EXPECT_TRUE(vcl::Application.Forms().empty());
    EXPECT_EQ(Form1, nullptr);
    EXPECT_EQ(OKBottomDlg1, nullptr);
}

}  // namespace
