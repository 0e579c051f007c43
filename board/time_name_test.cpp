/*
 * Runs TimeName in a temporary folder with a fixed clock. It checks the names made and the bytes
 * left in "serial.txt" for the worked table, the serial file's line limit, a repeat within one
 * second, the wrap at the int32 maximum and an unwritable serial file.
 */
#include "board/time_name.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/clock.h"
#include "testsupport/temp_dir.h"

namespace {

using testsupport::readBytes;
using testsupport::writeBytes;

// Fixes the clock at a time whose local minute and second are given.
void fixClockAt(int minute, int second) {
    // Subtracting the local minute and second gives the top of the local hour; adding the wanted
    // ones lands on them.
    const std::time_t base = 1700000000;
    const std::tm local = platform::localTime(base);
    platform::setFixedClock(base - local.tm_min * 60 - local.tm_sec + minute * 60 + second);
}

class TimeNameTest : public testsupport::TempDirTest {
  protected:
    // serialNumber is global, so each test starts it at 0.
    void SetUp() override { serialNumber = 0; }

    std::string nameWith(const char* serialFile, bool newSerial, const char* extension) {
        if (serialFile != nullptr) writeBytes(SERIAL_FILE, serialFile);
        TimeName name(extension);
        name.loadSerial();
        return name.makeName(newSerial);
    }
};

TEST_F(TimeNameTest, WorkedExamples) {
    // " 12 abc" reads as 12, and "-3" advances to -2. "abc" reads as 0 and, with no new serial,
    // the file stays as it was. An empty line reads as 0, so it advances to 1. An empty file gives
    // no line and resets to "0".
    struct Case {
        const char* before;  // nullptr: no serial.txt
        bool newSerial;
        const char* extension;
        int minute, second;
        const char* name;
        const char* after;
    } cases[] = {
        {"8764\r\n", false, ".txt", 12, 34, "who12-34.txt", "8764\r\n"},
        {"8764\r\n", true, ".csv", 12, 34, "who8765-12-34.csv", "8765\r\n"},
        {"8764\r\n", true, ".csv", 43, 21, "who8765-43-21.csv", "8765\r\n"},
        {nullptr, false, ".txt", 12, 34, "who12-34.txt", "0\r\n"},
        {nullptr, true, ".txt", 12, 34, "who1-12-34.txt", "1\r\n"},
        {"8764\r\n", false, ".txt", 5, 7, "who5-7.txt", "8764\r\n"},
        {"8764\r\n", false, ".txt", 0, 0, "who0-0.txt", "8764\r\n"},
        {"8764\r\n", false, ".txt", 59, 9, "who59-9.txt", "8764\r\n"},
        {" 12 abc\r\n", true, ".txt", 12, 34, "who13-12-34.txt", "13\r\n"},
        {"-3\r\n", true, ".txt", 12, 34, "who-2-12-34.txt", "-2\r\n"},
        {"abc\r\n", false, ".txt", 12, 34, "who12-34.txt", "abc\r\n"},  // 0, not rewritten
        {"\r\n", true, ".txt", 12, 34, "who1-12-34.txt", "1\r\n"},
        {"", false, ".txt", 12, 34, "who12-34.txt", "0\r\n"},  // empty file resets
    };
    for (const Case& c : cases) {
        // Removed each time so a row with a null before starts with no file.
        std::remove(SERIAL_FILE);
        fixClockAt(c.minute, c.second);
        EXPECT_EQ(nameWith(c.before, c.newSerial, c.extension), c.name) << c.name;
        EXPECT_EQ(readBytes(SERIAL_FILE), c.after) << c.name;
    }
}

TEST_F(TimeNameTest, LineLimitOfTheSerialFile) {
    fixClockAt(12, 34);
    // A 383-byte line is read, so 7 advances to 8. At 384 bytes the line is not read, the serial
    // resets and the file holds "0".
    const std::string l383 = "7" + std::string(382, ' ');
    EXPECT_EQ(nameWith((l383 + "\r\n").c_str(), true, ".txt"), "who8-12-34.txt");
    const std::string l384 = "7" + std::string(383, ' ');
    EXPECT_EQ(nameWith((l384 + "\r\n").c_str(), false, ".txt"), "who12-34.txt");
    EXPECT_EQ(readBytes(SERIAL_FILE), "0\r\n");
}

TEST_F(TimeNameTest, SecondNameInTheSameSecondTakesASerial) {
    fixClockAt(12, 34);
    writeBytes(SERIAL_FILE, "8764\r\n");
    TimeName name(".txt");
    name.loadSerial();
    EXPECT_EQ(name.makeName(false), "who12-34.txt");
    // Same name as the first call, so makeName advances to 8765.
    EXPECT_EQ(name.makeName(false), "who8765-12-34.txt");
    EXPECT_EQ(readBytes(SERIAL_FILE), "8765\r\n");
    fixClockAt(12, 35);
    EXPECT_EQ(name.makeName(false), "who8765-12-35.txt");  // the stem keeps its serial
}

TEST_F(TimeNameTest, SerialWrapsAtTheIntMaximum) {
    fixClockAt(1, 2);
    EXPECT_EQ(nameWith("2147483647\r\n", true, ".txt"), "who1-1-2.txt");
    // 99999999999 saturates at the int32 maximum, so it also wraps to 1.
    EXPECT_EQ(nameWith("99999999999\r\n", true, ".txt"), "who1-1-2.txt");
}

TEST_F(TimeNameTest, UnwritableSerialFileStillNames) {
    fixClockAt(12, 34);
    // A directory named "serial.txt" makes every write fail, yet the number still advances in
    // memory.
    ASSERT_EQ(::mkdir(SERIAL_FILE, 0755), 0);
    serialNumber = 0;
    EXPECT_EQ(nameWith(nullptr, true, ".txt"), "who1-12-34.txt");
    EXPECT_EQ(serialNumber, 1);
}

}  // namespace
