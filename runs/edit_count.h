#pragma once
// The configuration and the result of one Count or Preedit run: created,
// configured once, run once (count_runs.h), read and deleted by its caller.

#include <cstdint>
#include <string>

#include "board/manage_file.h"
#include "board/manage_settings.h"
#include "board/texts.h"

class EditCount {
  public:
    EditCount();

    // Reads the settings file at `manageFile` and publishes it into
    // SharedSettings (changed set), then takes the caller's board text,
    // exclude file, count mode and the flags freeAsStars, keepDrawLine,
    // keepDateLines, preedit, serialNames, tripletPass and overwrite from
    // `chosen`, makes sure "drafo.csv" exists and keeps countMode within
    // 1..8. True when the exclude file opens; otherwise errorText holds e20
    // and excludeFile is "exclude.txt". An unreadable settings file leaves e19
    // and does not change the result.
    bool configure(const std::string& manageFile, const ManageSettings& chosen);

    // Lines 1 to 18 of the settings file into manageLines, then applyManageFile.
    bool readManageFile();
    // manageLines into the settings and into SharedSettings.
    void applyManageFile();
    // Writes the default "drafo.csv" when there is none. True when it opened.
    bool ensureDrafoFile();

    static constexpr std::int32_t DEFAULT_COUNT_MODE = 2;
    std::string drafoFile = DRAFO_FILE;
    // The run's settings; settings.whoFile is the working file during a run.
    // Line 12 (the automatic edit) is not a run's and is never read from it.
    ManageSettings settings;
    std::string errorText;
    std::string manageFile;
    std::string resultFile;
    ManageLines manageLines;
};
