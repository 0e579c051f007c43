/*
 * Tests the Version box with a headless peer, covering its layout and captions, what Enter, the
 * Windows button and Escape do, and versionText's formatting. The fixture replaces openDocument
 * with a recorder that logs "file|parameters" and reports failure, so no real document opens.
 * During ShowModal the peer runs its script again while the box stays open, and ShowModal then
 * returns the modal result.
 */
#include "gui/dorv_version.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "testsupport/temp_dir.h"
#include "vcl/application.h"
#include "vcl/headless_peer.h"

namespace {

class VersionBoxTest : public testsupport::TempDirTest {
  protected:
    void SetUp() override {
        box.openDocument = [this](const std::string& file, const std::string& parameters) {
            opened.push_back(file + "|" + parameters);
            // False is what a missing document would give, so the box must behave the same whether
            // or not opening works.
            return false;
        };
    }
    // Application.Reset clears the application state that the next test would otherwise share.
    void TearDown() override {
        testsupport::TempDirTest::TearDown();
        vcl::Application.Reset();
    }

    TOKHelpRightDlg box;
    std::vector<std::string> opened;
};

TEST_F(VersionBoxTest, FormAndControlsAsDesigned) {
    EXPECT_EQ(box.Caption, "Version");
    // The outer size (273 x 281) and the client size (265 x 254) are both checked, because the
    // constructor sets them separately.
    EXPECT_EQ(box.Width(), 273);
    EXPECT_EQ(box.Height(), 281);
    EXPECT_EQ(box.ClientWidth(), 265);
    EXPECT_EQ(box.ClientHeight(), 254);
    EXPECT_EQ(box.HelpContext, 103);
    EXPECT_EQ(box.Position, vcl::TPosition::poScreenCenter);

    struct Place {
        vcl::TControl* control;
        int left, top, width, height;
    } places[] = {
        {&box.Image1, 21, 24, 32, 32},    {&box.Label1, 108, 97, 60, 18},
        {&box.Label2, 57, 155, 158, 18},  {&box.Label3, 0, 236, 265, 18},
        {&box.OKBtn, 7, 198, 68, 30},     {&box.HelpBtn, 79, 198, 68, 30},
        {&box.CancelBtn, 196, 0, 68, 30},
    };
    for (const Place& p : places) {
        EXPECT_EQ(p.control->Left(), p.left) << p.control->Name;
        EXPECT_EQ(p.control->Top(), p.top) << p.control->Name;
        EXPECT_EQ(p.control->Width(), p.width) << p.control->Name;
        EXPECT_EQ(p.control->Height(), p.height) << p.control->Name;
    }
    EXPECT_FALSE(box.Bevel1.Visible);
    EXPECT_EQ(box.Label1.Caption, "dorv VCL");
    EXPECT_EQ(box.Label3.Caption, "Version 1.03");
    EXPECT_FALSE(box.Label3.AutoSize);
    EXPECT_EQ(box.Image1.Picture.width, 32);
    EXPECT_EQ(box.OKBtn.Caption, "Help");
    EXPECT_EQ(box.HelpBtn.Caption, "Windows");
    EXPECT_EQ(box.CancelBtn.Caption, "Close");
    EXPECT_EQ(box.HelpBtn.ModalResult, vcl::mrNone);
    EXPECT_EQ(box.HelpBtn.HelpContext, 103);
    // Default and cancel come from the base dialog, so Enter maps to OKBtn and Escape to
    // CancelBtn.
    EXPECT_EQ(box.DefaultButton(), &box.OKBtn);
    EXPECT_EQ(box.CancelButton(), &box.CancelBtn);
}

TEST_F(VersionBoxTest, EnterOpensThePdfAndCloses) {
    vcl::HeadlessPeer peer;
    // Enter presses the default OKBtn: its handler records the PDF and its mrOk ends ShowModal.
    peer.script = [&] { box.UserKeyDown(vcl::VK_RETURN, 0); };
    EXPECT_EQ(box.ShowModal(), vcl::mrOk);
    EXPECT_EQ(opened, std::vector<std::string>{"dorv.pdf|"});
    EXPECT_FALSE(box.Visible);
}

TEST_F(VersionBoxTest, WindowsOpensTheChmEveryTimeAndTheBoxStays) {
    vcl::HeadlessPeer peer;
    int steps = 0;
    peer.script = [&] {
        ASSERT_TRUE(box.Visible);
        // Two clicks on Windows leave the box open, so the script runs a third time and Escape
        // ends it. The ASSERT checks the box is visible before every step.
        if (++steps <= 2) {
            box.HelpBtn.UserClick();
        } else {
            box.UserKeyDown(vcl::VK_ESCAPE, 0);
        }
    };
    EXPECT_EQ(box.ShowModal(), vcl::mrCancel);
    EXPECT_EQ(opened, (std::vector<std::string>{"dorv.chm|", "dorv.chm|"}));
}

TEST_F(VersionBoxTest, AMissingDocumentGivesFalseAndNothingElse) {
    // The temp directory has no dorv.pdf, so the desktop opener returns false. The later check
    // shows the attempt leaves no file behind.
    TOKHelpRightDlg real;  // the desktop's opener
    EXPECT_FALSE(real.openDocument("dorv.pdf", ""));
    vcl::HeadlessPeer peer;
    peer.script = [&] { real.OKBtn.UserClick(); };
    EXPECT_EQ(real.ShowModal(), vcl::mrOk);
    EXPECT_TRUE(std::filesystem::is_empty(std::filesystem::current_path()));
}

TEST(VersionTextTest, GeneralFormWithTheGivenSeparator) {
    struct Case {
        double number;
        const char* separator;
        const char* text;
    } cases[] = {
        {1.03, ".", "1.03"},
        {1.03, ",", "1,03"},
        {2, ".", "2"},
        {0.1 + 0.2, ".", "0.3"},
        {1234567.25, ",", "1234567,25"},
        {1e20, ".", "1e+20"},
    };
    // Each case formats the number with its own separator, so the results do not depend on the
    // machine's setting.
    for (const Case& c : cases) EXPECT_EQ(versionText(c.number, c.separator), c.text);
}

}  // namespace
