#pragma once
// dorv's batch run, done before any window exists: the settings file, the
// command-line words, the removal of earlier temporary files, the automatic
// edit or the Preedit run, the check of the board text, the CSV winner table,
// and the settings record for the window.

#include <cstdint>
#include <string>
#include <vector>

#include "board/manage_file.h"
#include "board/manage_settings.h"

class BatchDriver {
  public:
    // `commandLine` is the whole command line, the program's name first.
    // True when the main window is to be opened. False after creating the
    // settings file, after "-V" or "-VC", after "-q", and after a failure,
    // whose message is then in "error.txt" and `failed` set.
    bool runCommandLine(const std::string& commandLine);
    // The same with the words as the program's arguments hold them, the
    // program's name first (no line to split).
    bool runCommandLine(const std::vector<std::string>& arguments);

    // The settings file's values as the words left them.
    ManageSettings settings;
    bool csvRun = false;
    bool quitBeforeFinding = false;
    bool removeTemporary = false;
    bool whoFilePending = false;
    std::string manageFile;
    ManageLines manageLines;
    std::string drawLine;
    std::string pickLine;
    std::string resultFile;
    std::string errorText;
    // The run ended on a failure; its message is in "error.txt".
    bool failed = false;

  private:
    void setStartValues();
    bool readSettings();
    // False at "-V" or "-VC", after the version file was written.
    bool applyWords(const std::vector<std::string>& words);
    bool run(const std::vector<std::string>& words);
    bool editBoardText();
    bool checkBoardText();
    bool writeCsvTable();
    void publish();
    // errorText into "error.txt"; the run has failed.
    bool fail();
};
