/*
 * Tests the global Application with forms whose constructors record how CreateForm built them. A
 * fixture resets the global after every test. A HeadlessPeer is attached just by constructing one,
 * since no test calls SetPeer. Each script call is one step of the running loop, and advance moves
 * time so timers tick.
 */
#include "vcl/application.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "vcl/headless_peer.h"
#include "vcl/timer.h"

namespace {

using vcl::Application;

class ApplicationTest : public ::testing::Test {
  protected:
    // Application is one global for all tests, so Reset must clear its forms, main form, peer,
    // flags and OnHelp, or the next test would inherit them.
    void TearDown() override { Application.Reset(); }
};

// Form1 and Form2 stand in for the instance pointers CreateForm fills; they are declared ahead so
// MainWindow's constructor can compare against Form1.
struct MainWindow;
struct SecondForm;
MainWindow* Form1 = nullptr;
SecondForm* Form2 = nullptr;

struct MainWindow : vcl::TForm {
    bool globalWasSet = false;
    bool wasMainForm = true;
    vcl::TTimer Timer1;
    // This runs inside CreateForm's placement new: Form1 already holds the raw memory, and
    // adoptForm has not yet run, so globalWasSet becomes true and wasMainForm false.
    MainWindow() {
        globalWasSet = Form1 == this;
        wasMainForm = Application.MainForm() != nullptr;
    }
};

struct SecondForm : vcl::TForm {
    int tag;
    explicit SecondForm(int t) : tag(t) {}
};

TEST_F(ApplicationTest, CreateFormSetsTheGlobalFirstAndTheFirstFormIsTheMainForm) {
    Application.CreateForm(Form1);
    EXPECT_TRUE(Form1->globalWasSet);
    EXPECT_FALSE(Form1->wasMainForm);  // made the main form after its constructor
    Application.CreateForm(Form2, 7);
    EXPECT_EQ(Form2->tag, 7);
    EXPECT_EQ(Application.MainForm(), Form1);
    EXPECT_EQ(Application.Forms(), (std::vector<vcl::TForm*>{Form1, Form2}));
    // The one timer is Form1's Timer1 member, which registered itself when it was built.
    EXPECT_EQ(Application.Timers().size(), 1u);

    Application.Reset();  // destroys the forms and their timers
    EXPECT_EQ(Application.MainForm(), nullptr);
    EXPECT_TRUE(Application.Forms().empty());
    EXPECT_TRUE(Application.Timers().empty());
}

// Reset destroys the shown Form1 while the peer is still attached, so ~TForm reports it hidden and
// its timer is dropped; advancing 1000 ms must then tick nothing.
TEST_F(ApplicationTest, ResetLetsThePeerForgetTheFormsAndTheirTimersBeforeLettingItGo) {
    vcl::HeadlessPeer peer;
    Application.CreateForm(Form1);
    Form1->Timer1.SetInterval(100);
    Form1->Show();
    ASSERT_EQ(peer.shown, (std::vector<vcl::TForm*>{Form1}));

    Application.Reset();
    // The peer heard of the shown form's end; a tick now would reach a
    // timer that is gone.
    EXPECT_TRUE(peer.shown.empty());
    peer.advance(1000);
    EXPECT_EQ(Application.GetPeer(), nullptr);
}

struct FailingForm : vcl::TForm {
    FailingForm() { throw std::runtime_error("no memory for the pictures"); }
};

// The TForm base constructor already called formCreated; unwinding runs its destructor, so
// formDestroyed takes it out of Forms() again. adoptForm never runs, so the next form becomes the
// main form.
TEST_F(ApplicationTest, AFormWhoseConstructionFailsLeavesNoInstanceAndNoMainForm) {
    FailingForm* failing = nullptr;
    EXPECT_THROW(Application.CreateForm(failing), std::runtime_error);
    EXPECT_EQ(failing, nullptr);
    EXPECT_EQ(Application.MainForm(), nullptr);
    EXPECT_TRUE(Application.Forms().empty());
    Application.CreateForm(Form1);
    EXPECT_EQ(Application.MainForm(), Form1);
}

// Each step advances 260 ms, one tick of the timer: ticks reach 3 on the third step, whose
// UserClose hides the main form and terminates the loop.
TEST_F(ApplicationTest, RunShowsTheMainFormUntilItCloses) {
    vcl::HeadlessPeer peer;
    Application.CreateForm(Form1);
    Application.CreateForm(Form2, 0);
    int resizes = 0;
    Form1->OnResize = [&](vcl::TObject*) { ++resizes; };
    Form1->Timer1.SetInterval(260);
    int ticks = 0;
    Form1->Timer1.OnTimer = [&](vcl::TObject*) { ++ticks; };
    int steps = 0;
    peer.script = [&] {
        ++steps;
        EXPECT_TRUE(Form1->Visible);
        EXPECT_EQ(peer.loopDepth, 1);
        peer.advance(260);
        if (ticks == 3) Form1->UserClose();
    };
    Application.Run();
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(resizes, 1);  // the first show
    EXPECT_TRUE(Application.Terminated());
    EXPECT_FALSE(Form2->Visible);
}

// Step one (depth 1) calls ShowModal, which nests a loop. Step two (depth 2) sets mrOk, which ends
// that loop. Step three (depth 1) closes the main form.
TEST_F(ApplicationTest, AModalDialogRunsItsLoopInsideTheMainLoop) {
    vcl::HeadlessPeer peer;
    Application.CreateForm(Form1);
    Application.CreateForm(Form2, 0);
    std::vector<int> depths;
    int result = -1;
    peer.script = [&] {
        depths.push_back(peer.loopDepth);
        if (Form2->Modal())
            Form2->ModalResult = vcl::mrOk;
        else if (result < 0)
            result = Form2->ShowModal();
        else
            Form1->Close();
    };
    Application.Run();
    EXPECT_EQ(result, vcl::mrOk);
    EXPECT_EQ(depths, (std::vector<int>{1, 2, 1}));
}

TEST_F(ApplicationTest, ClosingAnotherFormOnlyHidesIt) {
    Application.CreateForm(Form1);
    Application.CreateForm(Form2, 0);
    Form2->Show();
    Form2->Close();
    EXPECT_FALSE(Form2->Visible);
    EXPECT_FALSE(Application.Terminated());
    Form1->Show();
    Form1->Close();
    EXPECT_TRUE(Application.Terminated());
}

TEST_F(ApplicationTest, RunWithoutAMainFormReturns) {
    vcl::HeadlessPeer peer;
    peer.script = [] { FAIL() << "no loop without a main form"; };
    Application.Run();
}

TEST_F(ApplicationTest, ExceptionsMinimisingAndHelpGoThroughThePeer) {
    vcl::HeadlessPeer peer;
    Application.Title = "dorv";
    Application.ShowException("bad allocation");
    EXPECT_EQ(peer.messages, std::vector<std::string>{"bad allocation"});
    Application.Minimize();
    EXPECT_TRUE(Application.Minimized());
    EXPECT_EQ(peer.minimizeCount, 1);
    EXPECT_FALSE(Application.HelpContext(117));  // no help handler
    int opened = 0;
    Application.OnHelp = [&](int context) { opened = context; };
    EXPECT_FALSE(Application.HelpContext(0));
    EXPECT_TRUE(Application.HelpContext(117));
    EXPECT_EQ(opened, 117);
}

// The timer exists before the peer, so SetPeer's replay of the timers starts it. An interval of
// 340 in 1000 ms gives ticks at 340 and 680.
TEST_F(ApplicationTest, APeerSetLaterLearnsOfTheTimersThatRunAlready) {
    vcl::TTimer timer;  // created before any peer, as the dialogs' timers are
    timer.SetInterval(340);
    int ticks = 0;
    timer.OnTimer = [&](vcl::TObject*) { ++ticks; };
    vcl::HeadlessPeer peer;
    peer.advance(1000);
    EXPECT_EQ(ticks, 2);
    timer.SetEnabled(false);
    peer.advance(1000);
    EXPECT_EQ(ticks, 2);
}

}  // namespace
