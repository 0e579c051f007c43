/*
 * Checks that the default value and the default lines convert into each other, that unusual line
 * text survives a round trip once normalised, and that each source publishes exactly its own lines
 * into SharedSettings.
 */
#include "board/manage_settings.h"

#include <gtest/gtest.h>

namespace {

TEST(ManageSettingsTest, TheDefaultValueIsTheDefaultLinesRead) {
    EXPECT_EQ(manageSettings(manageDefaults()), ManageSettings{});
    EXPECT_EQ(manageLines(ManageSettings{}), manageDefaults());
}

TEST(ManageSettingsTest, LinesAndValuesRoundTrip) {
    ManageLines lines = manageDefaults();
    lines.line(1) = "board.txt";
    lines.line(3) = "7";
    lines.line(4) = "yes";  // on: written back as "1"
    lines.line(5) = "0";
    lines.line(13) = "-3";
    // A line that is not a number reads as 0 and is then written back as "0", which is why the
    // round trip compares values rather than the original lines.
    lines.line(17) = "abc";  // not a number: 0
    const ManageSettings settings = manageSettings(lines);
    EXPECT_EQ(settings.whoFile, "board.txt");
    EXPECT_EQ(settings.countMode, 7);
    EXPECT_TRUE(settings.freeAsStars);
    EXPECT_FALSE(settings.keepDrawLine);
    EXPECT_EQ(settings.cornerMode, -3);
    EXPECT_EQ(settings.csvHeight, 0);

    const ManageLines written = manageLines(settings);
    EXPECT_EQ(written.line(4), "1");
    EXPECT_EQ(written.line(5), "0");
    EXPECT_EQ(written.line(17), "0");
    EXPECT_EQ(manageSettings(written), settings);
}

TEST(ManageSettingsTest, EachSourcePublishesItsLines) {
    ManageSettings settings;
    settings.whoFile = "board.txt";
    settings.autoEditWho = false;
    settings.csvLeft = 1;
    settings.csvHeight = 2;
    for (const SettingsSource source : {SettingsSource::settingsFile, SettingsSource::optionLine}) {
        // Reset on each pass so that fields published in the first pass do not hide what the
        // second pass leaves untouched.
        SharedSettings = DORV_CODE{};
        SharedSettings.autoEditWho = true;
        SharedSettings.resultFile = "kept.csv";
        publishManageSettings(settings, source);
        const bool fromFile = source == SettingsSource::settingsFile;
        EXPECT_TRUE(SharedSettings.changed);
        EXPECT_EQ(SharedSettings.whoFile, "board.txt");
        EXPECT_EQ(SharedSettings.csvRows, 5000);
        EXPECT_EQ(SharedSettings.autoEditWho, fromFile);      // line 12 only from an option line
        EXPECT_EQ(SharedSettings.csvLeft, fromFile ? 1 : 0);  // lines 14 to 17 only from the file
        EXPECT_EQ(SharedSettings.csvHeight, fromFile ? 2 : 0);
        // resultFile belongs to no table, so every publish must leave it alone.
        EXPECT_EQ(SharedSettings.resultFile, "kept.csv");
    }
    // Leaves a default record for whatever runs after this test.
    SharedSettings = DORV_CODE{};
}

}  // namespace
