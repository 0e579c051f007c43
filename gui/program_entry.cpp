/*
 * Starts the window side of dorv: it initialises the application, sends every help request to one
 * document, creates the four forms into their globals and runs the message loop. Afterwards
 * destroyDorvForms resets the application and nulls the globals, whether Run ended normally or by
 * an exception.
 */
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
        createDorvForms();
        application.Run();
    } catch (const std::exception& exception) {
        application.ShowException(exception.what());
    }
    destroyDorvForms();
    return 0;
}

void createDorvForms() {
    // The first form created becomes the main form, so Form1 must come first.
    vcl::Application.CreateForm(Form1);
    vcl::Application.CreateForm(OKBottomDlg);
    vcl::Application.CreateForm(OKHelpRightDlg);
    vcl::Application.CreateForm(OKBottomDlg1);
}

void destroyDorvForms() {
    // Reset destroys the forms before the globals are cleared, so no global is left pointing at a
    // destroyed form.
    vcl::Application.Reset();
    Form1 = nullptr;
    OKBottomDlg = nullptr;
    OKHelpRightDlg = nullptr;
    OKBottomDlg1 = nullptr;
}
