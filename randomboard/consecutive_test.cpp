/*
 * Tests Consecutive in a temporary folder, mostly with zeroGapId as its ID maker. The tests cover
 * which template lines are taken apart and into which parts, and refusals that leave everything
 * empty. They also cover generated lines, time stepping with carry, wrap and bad fields,
 * Res-number counting, ID changes every seven lines, errors of the ID code file, variant rules and
 * the clock-seeded default ID maker.
 */
#include "randomboard/consecutive.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "board/date_followed.h"
#include "platform/clock.h"
#include "testsupport/sjis.h"
#include "testsupport/temp_dir.h"
#include "testsupport/zero_gap_id.h"

namespace {

using testsupport::sjis;
using testsupport::writeBytes;

using testsupport::zeroGapId;

const std::string TEMPLATE_LINE = sjis("12 ：名無しさん：2017/05/08(月) 12:34:56.78 ID:abcdefgh");

// The template with another time.
std::string withTime(const std::string& time) {
    return sjis("12 ：名無しさん：2017/05/08(月) ") + time + " ID:abcdefgh";
}

// Calls nextHeader count times in order, so counters advance as in a run.
std::vector<std::string> generate(Consecutive& lineType, int count) {
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) lines.push_back(lineType.nextHeader());
    return lines;
}

class ConsecutiveTest : public testsupport::TempDirTest {};

TEST_F(ConsecutiveTest, TakesTheTemplateApart) {
    struct Case {
        std::string line;
        std::int32_t value;
        std::string resNumber, name, date, weekday, time, id;
    } cases[] = {
        {TEMPLATE_LINE, 19, "12", sjis("名無しさん："), "2017/05/08", "(Mon)", "12:34:56.78",
         " ID:abcdefgh"},
        // Two-digit year: 2017/ is not in the name, so the year stays in it.
        {sjis("12 ：名無しさん：17/05/08(月) 12:34:56.78 ID:abcdefgh"), 17, "12",
         sjis("名無しさん：17/05/"), "2017/05/08", "(Mon)", "12:34:56.78", " ID:abcdefgh"},
        // ... unless a blank stands before the date.
        {sjis("12 ：名無しさん 17/05/08(月) 12:34:56.78 ID:abcdefgh"), 16, "12", sjis("名無しさん"),
         "2017/05/08", "(Mon)", "12:34:56.78", " ID:abcdefgh"},
        {sjis("0012 ：名無しさん投稿日：2017/05/08(土) 12:34:56 ID:abcdefgh"), 27, "0012",
         sjis("名無しさん"), "2017/05/08", "(Sat)", "12:34:56   ", " ID:abcdefgh"},
        // No " ID:" but a "：": 11 blanks.
        {sjis("12 ：名無しさん：2017/05/08(月) 12:34:56"), 19, "12", sjis("名無しさん："),
         "2017/05/08", "(Mon)", "12:34:56   ", "           "},
        {"12 :Taro :2017/05/08(Lun) 12:34 ID:abc", 12, "12", "Taro", "2017/05/08", "(Lun)",
         "12:34      ", " ID:abc    "},
        {sjis("12 ：Taro：2017/05/08 12:34:56 ID:abcdefgh"), 13, "12", sjis("Taro："), "2017/05/08",
         "", "12:34:56   ", " ID:abcdefgh"},
        // The same month text twice counts once.
        {sjis("12 ：Taro：2017/05/08(月) 12:34:56 ID:ab/05/cd"), 13, "12", sjis("Taro："),
         "2017/05/08", "(Mon)", "12:34:56   ", " ID:ab/05/cd"},
    };
    // The time part is 11 characters in every case, hundredths or trailing blanks.
    for (const Case& c : cases) {
        Consecutive lineType(c.line, zeroGapId());
        EXPECT_EQ(lineType.dateLine(), c.value) << c.line;
        EXPECT_TRUE(lineType.recognised);
        EXPECT_EQ(lineType.resNumber, c.resNumber);
        EXPECT_EQ(lineType.posterName, c.name);
        EXPECT_EQ(lineType.date, c.date);
        EXPECT_EQ(lineType.weekday, c.weekday);
        EXPECT_EQ(lineType.time, c.time);
        EXPECT_EQ(lineType.posterId, c.id);
        EXPECT_EQ(lineType.statusText(), "No error");
    }
}

TEST_F(ConsecutiveTest, RefusesLinesThatAreNoDateLines) {
    struct Case {
        std::string line;
        std::int32_t value;
    } cases[] = {
        {"12/05/0", 0},                                                      // shorter than 8
        {sjis("12345^：名無しさん：2017/05/08(月) 12:34:56.78 ID:abc"), 9},  // marker form
        {"12345^ not a date line at all", 9},
        {"12 :Taro :2017/05/08(Mon) 12:34:56", 0},                       // neither " ID:" nor "："
        {sjis("12 ：Taro：2017/05/08(月) 12:34:56 ID:ab/06/cd"), 0},     // two months
        {sjis("12 ：Taro：2017/05/08(月) 12:34:56 ID:x)08:y"), 0},       // two hours
        {sjis("12345 ：Taro：2017/05/08(月) 12:34:56 ID:abcdefgh"), 0},  // five digits
        {sjis("5/05/08(月) 12:34:56 ID:abcdefgh"), 0},  // the date would start before the line
    };
    // A refused line keeps every part empty. nextHeader then returns the line itself and never
    // counts, so no ID is asked for.
    for (const Case& c : cases) {
        Consecutive lineType(c.line, zeroGapId());
        EXPECT_EQ(lineType.dateLine(), c.value) << c.line;
        EXPECT_FALSE(lineType.recognised);
        EXPECT_EQ(lineType.date, "");
        EXPECT_EQ(lineType.time, "");
        EXPECT_EQ(lineType.posterId, "");
        EXPECT_EQ(lineType.resNumber, "");
        // Not taken apart: every generated line is the template itself.
        EXPECT_EQ(lineType.nextHeader(), c.line);
        EXPECT_EQ(lineType.nextHeader(), c.line);
        EXPECT_EQ(lineType.generatedCount, 0);
        EXPECT_EQ(lineType.statusText(), "No error");
    }
}

TEST_F(ConsecutiveTest, DatePositionZeroIsTakenApart) {
    Consecutive lineType(sjis("12/05/08(月) 12:34:56 ID:abcdefgh"), zeroGapId());
    // A date at position 0 returns 0 yet is taken apart. The result value alone does not tell
    // refusal.
    EXPECT_EQ(lineType.dateLine(), 0);
    EXPECT_TRUE(lineType.recognised);
    EXPECT_EQ(lineType.date, "2012/05/08");
    EXPECT_EQ(lineType.nextHeader(), sjis("13 ：/05/ ：2012/05/08(Mon) 12:35:21 ID:abcdefgh"));
}

TEST_F(ConsecutiveTest, FixedSlots) {
    Consecutive lineType(TEMPLATE_LINE, zeroGapId());
    EXPECT_EQ(lineType.statusText(), "No error");
    EXPECT_EQ(lineType.messages, "No error");
    EXPECT_EQ(lineType.headerLine(), TEMPLATE_LINE);
    ASSERT_EQ(lineType.dateLine(), 19);
    // headerLine returns the template until nextHeader replaces it with the last generated line.
    const std::string first = lineType.nextHeader();
    EXPECT_EQ(lineType.headerLine(), first);
}

TEST_F(ConsecutiveTest, GeneratesTheNextDateLines) {
    Consecutive lineType(TEMPLATE_LINE, zeroGapId());
    ASSERT_EQ(lineType.dateLine(), 19);
    // Each step adds 25 seconds from 12:34:56 and drops the hundredths: 12:35:21, 12:35:46,
    // 12:36:11.
    EXPECT_EQ(generate(lineType, 3),
              (std::vector<std::string>{
                  sjis("13 ：名無しさん： ：2017/05/08(Mon) 12:35:21 ID:abcdefgh"),
                  sjis("14 ：名無しさん： ：2017/05/08(Mon) 12:35:46 ID:abcdefgh"),
                  sjis("15 ：名無しさん： ：2017/05/08(Mon) 12:36:11 ID:abcdefgh"),
              }));
    EXPECT_EQ(lineType.resNumber, "15");
    EXPECT_EQ(lineType.time, "12:36:11");
    EXPECT_EQ(lineType.generatedCount, 3);
    // A generated line is itself a date line of the board.
    EXPECT_GE(DateFollowed(lineType.headerLine()).dateLine(), 1);
}

TEST_F(ConsecutiveTest, TimeAdvancesByTwentyFiveSeconds) {
    struct Case {
        std::string time;
        std::vector<std::string> times;
    } cases[] = {
        {"12:34:56.78", {"12:35:21", "12:35:46", "12:36:11"}},
        {"12:34", {"12:34:25", "12:34:50"}},     // no seconds
        {"23:59:50", {"00:00:15", "00:00:40"}},  // past midnight, same date
        {"12:", {"00:00:25"}},                   // too short to read
        {"23:99:99", {"00:41:04"}},              // fields beyond their range carry over
        {"00:-9:-9", {"23:51:16"}},              // and below it, back into the day
    };
    // "23:99:99" gives 82800 + 5940 + 99 + 25 = 88864 s, which is 2464 s past midnight, 00:41:04.
    for (const Case& c : cases) {
        Consecutive lineType(withTime(c.time), zeroGapId());
        ASSERT_GE(lineType.dateLine(), 1) << c.time;
        for (const std::string& expected : c.times) {
            const std::string line = lineType.nextHeader();
            EXPECT_EQ(lineType.time, expected) << c.time;
            EXPECT_NE(line.find(sjis("：2017/05/08(Mon) ") + expected + " ID:abcdefgh"),
                      std::string::npos)
                << line;
        }
    }
}

TEST_F(ConsecutiveTest, TimeStepIgnoresDaylightSavingAndTimeZone) {
    const char* old = std::getenv("TZ");
    const std::string saved = old != nullptr ? old : "";
    ::setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
    ::tzset();
    // On 2017-03-12 New York's clocks jump from 02:00 to 03:00.
    platform::setFixedClock(1489298400);  // 2017-03-12 01:00 EST
    // The step is text arithmetic on the time alone, so an hour the local clock skips still comes
    // out.
    Consecutive lineType(withTime("01:59:50"), zeroGapId());
    ASSERT_EQ(lineType.dateLine(), 19);
    lineType.nextHeader();
    EXPECT_EQ(lineType.time, "02:00:15");
    // TZ is restored so later tests see the zone they started with.
    if (old != nullptr) {
        ::setenv("TZ", saved.c_str(), 1);
    } else {
        ::unsetenv("TZ");
    }
    ::tzset();
}

TEST_F(ConsecutiveTest, ResNumberCountsFromTheNumberWritten) {
    Consecutive fromZeros(sjis("0012 ：名無しさん：2017/05/08(月) 12:34:56 ID:abcdefgh"),
                          zeroGapId());
    // Two more digits before the blank move the date position from 19 to 21.
    ASSERT_EQ(fromZeros.dateLine(), 21);
    EXPECT_EQ(fromZeros.nextHeader().substr(0, 3), "13 ");

    Consecutive fromTop(sjis("9999 ：名無しさん：2017/05/08(月) 12:34:56 ID:abcdefgh"),
                        zeroGapId());
    ASSERT_EQ(fromTop.dateLine(), 21);
    const std::string line = fromTop.nextHeader();
    EXPECT_EQ(line.substr(0, 6), "10000 ");
    EXPECT_EQ(fromTop.resNumber, "10000");
    // Five digits: no longer a date line for the recognition.
    EXPECT_EQ(DateFollowed(line).dateLine(), 0);
}

TEST_F(ConsecutiveTest, NewIdAfterEverySeventhLine) {
    writeBytes("mepsa.txt", "00 01 02 03 04 05 06 07 08 09\r\n");
    Consecutive lineType(sjis("12 ：名無しさん：2017/05/08(月) 12:34:56"), zeroGapId());
    ASSERT_EQ(lineType.dateLine(), 19);
    const std::vector<std::string> lines = generate(lineType, 15);
    const std::string blanks(11, ' ');
    // Without " ID:" the first seven lines end in 11 blanks.
    EXPECT_EQ(lines[0], sjis("13 ：名無しさん： ：2017/05/08(Mon) 12:35:21") + blanks);
    for (int i = 0; i < 7; ++i) {
        EXPECT_TRUE(lines[i].ends_with(blanks) && lines[i].find(" ID:") == std::string::npos) << i;
    }
    // With zeroGapId the first new ID starts at the first code and the next one start one code
    // later.
    for (int i = 7; i < 14; ++i) {
        EXPECT_EQ(lines[i].substr(lines[i].size() - 12), " ID:ABCDEFGH") << i;
    }
    EXPECT_EQ(lines[14].substr(lines[14].size() - 12), " ID:BCDEFGHI");
    EXPECT_EQ(lineType.statusText(), "No error");
}

TEST_F(ConsecutiveTest, MissingIdFileIsReportedOnce) {
    Consecutive lineType(TEMPLATE_LINE, zeroGapId());
    ASSERT_EQ(lineType.dateLine(), 19);
    // No code file exists, so the ID request at the seventh line fails. Lines after it end at the
    // time, and the 22nd ends at 12:34:56 + 22 × 25 s = 12:44:06.
    const std::vector<std::string> lines = generate(lineType, 22);
    EXPECT_EQ(lines[6], sjis("19 ：名無しさん： ：2017/05/08(Mon) 12:37:51 ID:abcdefgh"));
    EXPECT_EQ(lines[7], sjis("20 ：名無しさん： ：2017/05/08(Mon) 12:38:16"));
    EXPECT_EQ(lines[21].substr(lines[21].size() - 9), " 12:44:06");
    // The 14th and 21st lines also ask for IDs, yet the message appears once.
    EXPECT_EQ(lineType.statusText(), "No error | ifstream in( MEPSA_TEXT.c_str(), ios::binary)");
}

TEST_F(ConsecutiveTest, IdFileWithoutCodesIsReported) {
    writeBytes("mepsa.txt", "no codes\r\n");
    Consecutive lineType(TEMPLATE_LINE, zeroGapId());
    ASSERT_EQ(lineType.dateLine(), 19);
    generate(lineType, 8);
    EXPECT_EQ(lineType.statusText(), "No error | mepsa.txt: no ID code");
}

// A variant that keeps its full-width texts elsewhere passes them in.
class HashColonConsecutive : public Consecutive {
  public:
    using Consecutive::Consecutive;
    // Hides the base dateLine, so a caller holding a Consecutive reaches the base rules.
    std::int32_t dateLine() {
        DateLineRules rules = TEMPLATE_RULES;
        rules.colonMark = "#";
        return recogniseTemplate(rules);
    }
};

TEST_F(ConsecutiveTest, VariantsReplaceTheTexts) {
    // "#" stands where the colon mark goes, and the line has no " ID:", so the ID is 11 blanks.
    // The generated line still writes the full-width colon.
    HashColonConsecutive lineType("12 :Taro :2017/05/08(Mon) 12:34:56 #", zeroGapId());
    ASSERT_EQ(lineType.dateLine(), 12);
    EXPECT_EQ(lineType.posterId, std::string(11, ' '));
    EXPECT_EQ(lineType.nextHeader(),
              sjis("13 ：Taro ：2017/05/08(Mon) 12:35:21") + std::string(11, ' '));
}

TEST_F(ConsecutiveTest, DefaultIdMakerDrawsFromTheMt) {
    writeBytes("mepsa.txt", "00 01 02 03 04 05 06 07 08 09\r\n");
    platform::setFixedClock(1494246896);
    Consecutive lineType(TEMPLATE_LINE);
    ASSERT_EQ(lineType.dateLine(), 19);
    const std::vector<std::string> lines = generate(lineType, 8);
    // Repeats the default maker's seeding and first draw to predict the eighth line's ID: eight
    // codes from r on, wrapping.
    seed_generator(1494246896 & 0xF423F, 800);
    const std::int32_t r = uniformInteger(genrand_int32(), 0, 9);
    std::string expected = " ID:";
    for (int i = 0; i < 8; ++i) expected += static_cast<char>('A' + (r + i) % 10);
    EXPECT_EQ(lines[7].substr(lines[7].size() - 12), expected);
}

}  // namespace
