/*
 * Turns the settings lines into typed values and copies them into the shared record.
 * manageSettings reads lines[1] to lines[18] by their line number, so index 0 is not used. Names
 * are taken as text, numbers through manageNumber and flags through manageFlag.
 */
#include "runs/manage_settings.h"

#include "board/settings.h"

ManageSettings manageSettings(const ManageLines& lines) {
    ManageSettings settings;
    settings.whoFile = lines[1];
    settings.excludeFile = lines[2];
    settings.countMode = manageNumber(lines[3]);
    settings.freeAsStars = manageFlag(lines[4]);
    settings.keepDrawLine = manageFlag(lines[5]);
    settings.keepDateLines = manageFlag(lines[6]);
    settings.preedit = manageFlag(lines[7]);
    settings.csvRows = manageNumber(lines[8]);
    settings.serialNames = manageFlag(lines[9]);
    settings.tripletPass = manageFlag(lines[10]);
    settings.overwrite = manageFlag(lines[11]);
    // Read here but not copied by publishManageSettings.
    settings.autoEditWho = manageFlag(lines[12]);
    settings.cornerMode = manageNumber(lines[13]);
    settings.csvLeft = manageNumber(lines[14]);
    settings.csvTop = manageNumber(lines[15]);
    settings.csvWidth = manageNumber(lines[16]);
    settings.csvHeight = manageNumber(lines[17]);
    settings.csvGeometryBox = manageFlag(lines[18]);
    return settings;
}

void publishManageSettings(const ManageSettings& settings) {
    // Only the values are copied; the changed flag and the record's other fields are not touched
    // here.
    DORV_CODE& shared = SharedSettings;
    shared.whoFile = settings.whoFile;
    shared.excludeFile = settings.excludeFile;
    shared.countMode = settings.countMode;
    shared.freeAsStars = settings.freeAsStars;
    shared.keepDrawLine = settings.keepDrawLine;
    shared.keepDateLines = settings.keepDateLines;
    shared.preedit = settings.preedit;
    shared.csvRows = settings.csvRows;
    shared.serialNames = settings.serialNames;
    shared.tripletPass = settings.tripletPass;
    shared.overwrite = settings.overwrite;
    shared.cornerMode = settings.cornerMode;
    shared.csvLeft = settings.csvLeft;
    shared.csvTop = settings.csvTop;
    shared.csvWidth = settings.csvWidth;
    shared.csvHeight = settings.csvHeight;
    shared.csvGeometryBox = settings.csvGeometryBox;
}
