#include "gui/program_entry.h"

#include <exception>

#include "gui/dorv_csv.h"
#include "gui/dorv_main.h"
#include "gui/dorv_manage.h"
#include "gui/dorv_version.h"
#include "platform/files.h"
#include "vcl/application.h"

// The help document that F1 opens: a build setting.
#ifndef DORV_HELP_FILE
#define DORV_HELP_FILE "dorv.pdf"
#endif

int runDorvWindow() {
    vcl::TApplication& application = vcl::Application;
    try {
        application.Initialize();
        application.Title = "dorv";
        application.HelpFile = DORV_HELP_FILE;
        // A document has no topics to open at: every help context opens it whole.
        application.OnHelp = [&application](int) {
            platform::openDocument(application.HelpFile, "");
        };
        application.CreateForm(Form1);
        application.CreateForm(OKBottomDlg);
        application.CreateForm(OKHelpRightDlg);
        application.CreateForm(OKBottomDlg1);
        application.Run();
    } catch (const std::exception& exception) {
        application.ShowException(exception.what());
    }
    // The forms go while the toolkit that shows them is still there.
    application.Reset();
    Form1 = nullptr;
    OKBottomDlg = nullptr;
    OKHelpRightDlg = nullptr;
    OKBottomDlg1 = nullptr;
    return 0;
}
