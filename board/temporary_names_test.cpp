/*
 * Checks isTemporaryName against a table of names that must be removed and near misses that must
 * stay. It also checks isTimeName against one fixed prefix and extension.
 */
#include "board/temporary_names.h"

#include <gtest/gtest.h>

namespace {

TEST(TemporaryNamesTest, OnlyTheShapesTheProgramsWrite) {
    struct Case {
        const char* name;
        bool removed;
    };
    // Among the near misses, "who-12-34.txt" has an empty serial after its sign.
    // "who2147483648-1-2.txt" is one past the positive limit, though the same digits pass with a
    // '-'. "tab1-2.txt.new~" and "error.txt.new~" stay because only "who" time names and the
    // replaced files count before ".new~".
    const Case cases[] = {
        {"error.txt", true},
        {"who12-34.txt", true},
        {"who0-0.txt", true},
        {"who59-60.csv", true},
        {"who8765-5-7.csv", true},
        {"who-2-12-34.txt", true},
        {"who2147483647-1-2.txt", true},
        {"who-2147483648-1-2.txt", true},
        {"tab1-2.txt", true},
        {"cmb3-4-5.csv", true},
        {"unq3-4.txt", true},
        {"who12-34.txt.new~", true},
        {"who1-12-34.csv.new~", true},
        {"who.txt.new~", true},
        {"to.txt.new~", true},
        {"manage.txt.new~", true},
        {"kivur.txt.new~", true},
        {"drafo.csv.new~", true},
        {"exclude.txt.new~", true},
        // A user's files, however close.
        {"who.txt", false},
        {"to.txt", false},
        {"errata.txt", false},
        {"error.txt.bak", false},
        {"Error.txt", false},
        {"err.txt", false},
        {"who_thread42.txt", false},
        {"who_backup.txt", false},
        {"whoever.txt", false},
        {"who12.txt", false},
        {"who12-34.TXT", false},
        {"who12-34.txt.bak", false},
        {"who60-1.txt", false},
        {"who1-61.txt", false},
        {"who01-02.txt", false},
        {"who1-2-3-4.txt", false},
        {"who-12-34.txt", false},
        {"who2147483648-1-2.txt", false},
        {"who 1-2.txt", false},
        {"who1-2.doc", false},
        {"table.txt", false},
        {"tab.txt", false},
        {"remove_e.txt", false},
        {"serial.txt", false},
        {"manage.txt", false},
        {"board.txt.new~", false},
        {"tab1-2.txt.new~", false},
        {"error.txt.new~", false},
        {".new~", false},
        {"", false},
    };
    // Streaming the name shows which row failed.
    for (const Case& c : cases) EXPECT_EQ(isTemporaryName(c.name), c.removed) << c.name;
}

TEST(TemporaryNamesTest, TimeNameOfAGivenPrefixAndExtension) {
    EXPECT_TRUE(isTimeName("who12-34.txt", "who", ".txt"));
    EXPECT_FALSE(isTimeName("who12-34.txt", "who", ".csv"));
    EXPECT_FALSE(isTimeName("who12-34.txt", "tab", ".txt"));
    // Nothing lies between prefix and extension, so the length check refuses it.
    EXPECT_FALSE(isTimeName("who.txt", "who", ".txt"));
}

}  // namespace
