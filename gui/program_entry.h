#pragma once
// The window half of dorv's start, run after a batch run that opens the
// window: the application with the main window and the three dialogs.

// Sets up the application (title "dorv", the help file that F1 opens),
// creates the main window and the Manage, Version and CSV dialogs in that
// order, and runs until the main window closes. An exception that escapes is
// shown in the application's message box. The forms are gone when it
// returns; it returns 0.
int runDorvWindow();

// The main window and the Manage, Version and CSV dialogs, created in that
// order into their globals (the main window becomes the main form).
void createDorvForms();
// Destroys every form while the toolkit is still there, and clears the
// globals.
void destroyDorvForms();
