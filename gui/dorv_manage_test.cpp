/*
 * Tests the Manage dialog without a window. A HeadlessPeer script presses a key or a button while
 * ShowModal runs, and each test then checks manage.txt byte for byte, along with errorText and
 * error.txt, in a fresh temporary directory. The tests cover layout, saving into the flag lines,
 * lines taken from the last save, closing without saving, files that cannot be read whole and a
 * failed write. SharedSettings is reset on both sides of every test so that no other test's
 * settings leak in.
 */
#include "gui/dorv_manage.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "board/settings.h"
#include "testsupport/temp_dir.h"
#include "testsupport/unprivileged.h"
#include "vcl/application.h"
#include "vcl/headless_peer.h"

namespace {

using testsupport::crlf;
using testsupport::readBytes;
using testsupport::writeBytes;

class ManageDialogTest : public testsupport::TempDirTest {
  protected:
    void SetUp() override { SharedSettings = DORV_CODE{}; }
    void TearDown() override {
        testsupport::TempDirTest::TearDown();
        vcl::Application.Reset();
        SharedSettings = DORV_CODE{};
    }

    // Shows the dialog with `shown` and presses `key` (Enter saves).
    int showAndPress(const ManageFlags& shown, vcl::Word key) {
        // setFlags runs before each showing, as the dialog requires; the script then fires inside
        // ShowModal's loop.
        dialog.setFlags(path(), shown);
        vcl::HeadlessPeer peer;
        peer.script = [&] { dialog.UserKeyDown(key, 0); };
        return dialog.ShowModal();
    }

    std::string path() const { return dir_.path() + "/manage.txt"; }

    // One dialog lives through a whole test, so its manageLines carries over from one showAndPress
    // to the next.
    TOKBottomDlg dialog;
};

const ManageFlags ALL_ON{true, true, true, true, true};

TEST_F(ManageDialogTest, FormAndControlsAsDesigned) {
    EXPECT_EQ(dialog.Caption, "Manage");
    EXPECT_EQ(dialog.Width(), 271);
    EXPECT_EQ(dialog.Height(), 271);
    EXPECT_EQ(dialog.ClientWidth(), 263);
    EXPECT_EQ(dialog.ClientHeight(), 244);
    EXPECT_EQ(dialog.Position, vcl::TPosition::poScreenCenter);
    EXPECT_EQ(dialog.HelpContext, 115);

    struct Place {
        vcl::TControl* control;
        std::string caption;
        int left, top, width, height;
    } places[] = {
        {&dialog.CheckBox1, "Cell-5", 16, 19, 97, 17},
        {&dialog.CheckBox2, "Date", 16, 48, 97, 17},
        {&dialog.CheckBox3, "Preedit", 16, 77, 97, 17},
        {&dialog.CheckBox4, "Matrix", 16, 106, 97, 17},
        {&dialog.CheckBox5, "Overwrite", 16, 135, 97, 17},
        {&dialog.CancelBtn, "Close", 7, 182, 68, 30},
        {&dialog.OKBtn, "Save", 79, 182, 68, 30},
        {&dialog.Label1, "manage.txt", 0, 222, 263, 22},
    };
    for (const Place& p : places) {
        EXPECT_EQ(p.control->Left(), p.left) << p.caption;
        EXPECT_EQ(p.control->Top(), p.top) << p.caption;
        EXPECT_EQ(p.control->Width(), p.width) << p.caption;
        EXPECT_EQ(p.control->Height(), p.height) << p.caption;
        // Caption and help context are checked for check boxes only; the buttons and the label are
        // checked after the loop.
        if (auto* box = dynamic_cast<vcl::TCheckBox*>(p.control)) {
            EXPECT_EQ(box->Caption, p.caption);
            EXPECT_EQ(box->HelpContext, 115);
        }
    }
    EXPECT_EQ(dialog.OKBtn.Caption, "Save");
    EXPECT_EQ(dialog.CancelBtn.Caption, "Close");
    EXPECT_EQ(dialog.Label1.Caption, "manage.txt");
    EXPECT_EQ(dialog.DefaultButton(), &dialog.OKBtn);
    EXPECT_EQ(dialog.CancelButton(), &dialog.CancelBtn);
    EXPECT_FALSE(dialog.Bevel1.Visible);
    // Before any read, the table holds the defaults.
    EXPECT_EQ(dialog.manageLines, manageDefaults());
}

TEST_F(ManageDialogTest, SaveWritesTheBoxesIntoTheirLinesAndKeepsTheOthers) {
    // Flag lines the boxes overwrite may hold anything; the rest stays as it is.
    writeBytes("manage.txt",
               crlf("mine.txt\nwords.txt\n 07x\nyes\n00\n\n0\n12\n\xff\n1\n"));  // 10 lines
    // Shown as Cell-5 on, Date off, Preedit on, Matrix off and Overwrite on; the two clicks then
    // turn Matrix on and Overwrite off.
    dialog.setFlags(path(), {true, false, true, false, true});
    EXPECT_TRUE(dialog.CheckBox1.Checked);
    EXPECT_FALSE(dialog.CheckBox2.Checked);
    dialog.CheckBox4.UserClick();  // the user ticks "Matrix"
    dialog.CheckBox5.UserClick();  // and unticks "Overwrite"

    vcl::HeadlessPeer peer;
    peer.script = [&] { dialog.UserKeyDown(vcl::VK_RETURN, 0); };
    EXPECT_EQ(dialog.ShowModal(), vcl::mrOk);
    EXPECT_EQ(readBytes("manage.txt"),
              crlf("mine.txt\nwords.txt\n 07x\n1\n00\n0\n1\n12\n\xff\n1\n0\n"
                   "1\n0\n20\n20\n800\n600\n1\n"));
    EXPECT_FALSE(std::filesystem::exists("error.txt"));
    // Saving touches only the file, never the shared settings.
    EXPECT_FALSE(SharedSettings.changed);
}

TEST_F(ManageDialogTest, LinesAFileLacksComeFromTheLastSave) {
    writeBytes("manage.txt", crlf("a\nb\nc\nd\ne\nf\ng\nh\ni\nj\nk\n12\n13\n14\n15\n16\n17\n18\n"));
    // This save, all off, leaves the table as a, b, c, 0, e, 0, 0, h, i, 0, 0 and then 12 to 18.
    EXPECT_EQ(showAndPress({}, vcl::VK_RETURN), vcl::mrOk);
    writeBytes("manage.txt", "");
    // The emptied file lacks every line, so this save takes them all from that table and sets the
    // five flags to 1.
    EXPECT_EQ(showAndPress(ALL_ON, vcl::VK_RETURN), vcl::mrOk);
    EXPECT_EQ(readBytes("manage.txt"),
              crlf("a\nb\nc\n1\ne\n1\n1\nh\ni\n1\n1\n12\n13\n14\n15\n16\n17\n18\n"));
}

TEST_F(ManageDialogTest, CloseAndEscapeLeaveTheFileAlone) {
    writeBytes("manage.txt", "x\r\n");
    // Any save would pad this one-line file, so bytes that stay the same show that neither Escape
    // nor Close wrote.
    EXPECT_EQ(showAndPress(ALL_ON, vcl::VK_ESCAPE), vcl::mrCancel);
    dialog.setFlags(path(), ALL_ON);
    vcl::HeadlessPeer peer;
    peer.script = [&] { dialog.CancelBtn.UserClick(); };
    EXPECT_EQ(dialog.ShowModal(), vcl::mrCancel);
    EXPECT_EQ(readBytes("manage.txt"), "x\r\n");
}

TEST_F(ManageDialogTest, AFileThatCannotBeReadWholeIsNotWritten) {
    const std::string e2 = "e2: ifstream in( " + path() + " )";
    // Missing: nothing is created, and the dialog still closes.
    EXPECT_EQ(showAndPress(ALL_ON, vcl::VK_RETURN), vcl::mrOk);
    EXPECT_FALSE(std::filesystem::exists("manage.txt"));
    EXPECT_EQ(dialog.errorText, e2);
    EXPECT_EQ(readBytes("error.txt"), e2 + "\r\n");

    // A line too long for the settings reader: the file stays byte for byte.
    std::filesystem::remove("error.txt");
    // The second line is 384 characters long, and the read of this file is not whole.
    const std::string cut = crlf("mine.txt\n" + std::string(384, 'x') + "\n2\n0\n");
    writeBytes("manage.txt", cut);
    EXPECT_EQ(showAndPress(ALL_ON, vcl::VK_RETURN), vcl::mrOk);
    EXPECT_EQ(readBytes("manage.txt"), cut);
    EXPECT_EQ(readBytes("error.txt"), e2 + "\r\n");
    // The table still holds the defaults, because neither failed read was kept.
    EXPECT_EQ(dialog.manageLines.line(1), "who.txt");  // no half-read lines kept

    std::filesystem::remove("manage.txt");
    // A directory in the file's place also fails the read and is left as it is.
    std::filesystem::create_directory("manage.txt");
    EXPECT_EQ(showAndPress(ALL_ON, vcl::VK_RETURN), vcl::mrOk);
    EXPECT_TRUE(std::filesystem::is_directory("manage.txt"));
}

TEST_F(ManageDialogTest, AnUnreadableFileIsNotWritten) {
    const std::string old = crlf("mine.txt\nwords.txt\n2\n0\n");
    writeBytes("manage.txt", old);
    // A write-only file in a writable directory, so only the reading fails.
    ASSERT_EQ(::chmod("manage.txt", 0222), 0);
    ASSERT_EQ(::chmod(".", 0777), 0);
    // Root reads anything: the save runs in a child without that right.
    EXPECT_TRUE(testsupport::passesUnprivileged([&] {
        dialog.setFlags(path(), ALL_ON);
        dialog.OKBtnClick(nullptr);
        return dialog.errorText == "e2: ifstream in( " + path() + " )";
    }));
    EXPECT_EQ(readBytes("manage.txt"), old);
    EXPECT_EQ(readBytes("error.txt"), "e2: ifstream in( " + path() + " )\r\n");
}

TEST_F(ManageDialogTest, AFailedWriteKeepsTheOldFileAndSaysSo) {
    const std::string old = crlf("mine.txt\nwords.txt\n2\n0\n");
    writeBytes("manage.txt", old);
    // A directory standing where the side file goes makes the write fail, while the old file
    // stays.
    std::filesystem::create_directory("manage.txt.new~");  // the new content cannot be written
    EXPECT_EQ(showAndPress(ALL_ON, vcl::VK_RETURN), vcl::mrOk);
    EXPECT_EQ(readBytes("manage.txt"), old);
    const std::string e2 = "e2: ofstream out( " + path() + " )";
    EXPECT_EQ(dialog.errorText, e2);
    EXPECT_EQ(readBytes("error.txt"), e2 + "\r\n");
}

}  // namespace
