/*
 * Tests the helpers every recogniser shares (padding, the message list, the weekday names),
 * reached through a DateFollowed over an empty line. It also tests the two recognition steps,
 * scanDateLine and takeDateLineApart, through a template-line recogniser that applies its own
 * rules and fills its own DateLineParts. A last variant hands the full-width texts in from buffers
 * of its own and must get the same parts as the built-in texts give.
 */
#include "board/characterizable.h"

#include <gtest/gtest.h>

#include "board/date_followed.h"
#include "testsupport/sjis.h"

namespace {

using testsupport::sjis;

// padRight returns the padded text and also leaves the 11 blanks on its argument, so each case
// checks both. For example, "ID:Ab12" (7 bytes) comes back with 4 blanks, and a 14-byte text comes
// back cut to its first 11 bytes.
TEST(CharacterizableTest, PadRightGivesElevenBytes) {
    DateFollowed line("");
    struct Case {
        std::string text;
        std::string padded;
    } cases[] = {
        {"", "           "},
        {"ID:Ab12", "ID:Ab12    "},
        {"21:05:33.12", "21:05:33.12"},
        {"ID:AbCd12345", "ID:AbCd1234"},  // 14 bytes: the first 11 come back
    };
    for (Case& c : cases) {
        std::string text = c.text;
        EXPECT_EQ(line.padRight(text), c.padded) << c.text;
        EXPECT_EQ(text, c.text + std::string(11, ' '));  // the argument keeps the blanks
    }
}

// The order of calls decides the head of the list. Calling statusText first on a fresh object
// makes the list start with "No error"; calling addMessage first gives a list that starts with the
// separator.
TEST(CharacterizableTest, StatusTextReadsNoErrorUntilMessagesAreAdded) {
    DateFollowed before("");
    EXPECT_EQ(before.statusText(), "No error");
    EXPECT_EQ(before.addMessage("x"), "No error | x");
    EXPECT_EQ(before.statusText(), "No error | x");
    EXPECT_EQ(before.addMessage("x"), "No error | x | x");  // nothing is de-duplicated

    DateFollowed fresh("");
    EXPECT_EQ(fresh.addMessage("x"), " | x");
    EXPECT_EQ(fresh.statusText(), " | x");
}

// The constructor that takes a line fills the seven names from Sunday on, the no-error text and
// the separator, but leaves the message list empty.
TEST(CharacterizableTest, WeekdaysRunFromSunday) {
    DateFollowed line("");
    const std::string names[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    for (int k = 0; k < 7; ++k) EXPECT_EQ(line.weekdays[k], names[k]);
    EXPECT_EQ(line.noErrorText, "No error");
    EXPECT_EQ(line.messageSeparator, " | ");
    EXPECT_TRUE(line.messages.empty());
}

// A template-line recogniser built on the shared steps the way the generator
// of the random boards uses them: the ID keeps its blank, a line with only
// "：" gets 11 blanks, and every line that passes is taken apart.
class TemplateLine : public Characterizable {
  public:
    explicit TemplateLine(const std::string& line) : Characterizable(line) {}
    std::int32_t dateLine() {
        // These rules follow the sample in the class comment: the ID keeps the blank of " ID:",
        // and a line with "：" but no " ID:" gets 11 blanks as its ID.
        static constexpr DateLineRules RULES{.idKeepsBlank = true, .idWithoutMark = "           "};
        const DateLineScan scan = scanDateLine(RULES);
        // Failing lines, marker lines (9) and lines whose year would start before the line are
        // answered without being taken apart, so recognised stays false and parts stay empty.
        if (!scan.takesApart()) return scan.value;
        takeDateLineApart(scan, RULES, parts);
        recognised = true;
        return scan.value;
    }

    bool recognised = false;
    DateLineParts parts;
};

// In the first case the Res-number "12" has 2 digits, and "/05/" stands 19 bytes into the rest
// (blank, colon, five two-byte characters, colon, "2017"). The year therefore sits at 2 + 19 - 2 =
// 19, and the name, which runs to the month pattern, is cut at "2017/", keeping its colon.
TEST(CharacterizableTest, SharedStepsServeTemplateLines) {
    struct Case {
        std::string line;
        std::int32_t value;
        std::string name;
        std::string date;
        std::string weekday;
        std::string time;
        std::string id;
    } cases[] = {
        {sjis("12 ：名無しさん：2017/05/08(月) 12:34:56.78 ID:abcdefgh"), 19, sjis("名無しさん："),
         "2017/05/08", "(Mon)", "12:34:56.78", " ID:abcdefgh"},
        // A two-digit year: 2017/ is not in the name, which keeps 17/05/.
        {sjis("12 ：名無しさん：17/05/08(月) 12:34:56.78 ID:abcdefgh"), 17,
         sjis("名無しさん：17/05/"), "2017/05/08", "(Mon)", "12:34:56.78", " ID:abcdefgh"},
        {sjis("0012 ：Taro ：2017/05/08(土) 23:59:50 ID:abc"), 16, "Taro", "2017/05/08", "(Sat)",
         "23:59:50   ", " ID:abc    "},
        {sjis("12 ：Taro ：2017/05/08(Mo) 12:34:56"), 14, "Taro", "2017/05/08", "(Mo)",
         "12:34:56   ", "           "},
        {sjis("12 ：Taro 投稿日：2017/05/08 12:34:56 ID:abcdefgh"), 20, "Taro", "2017/05/08", "",
         "12:34:56   ", " ID:abcdefgh"},
    };
    for (const Case& c : cases) {
        TemplateLine line(c.line);
        EXPECT_EQ(line.dateLine(), c.value) << c.line;
        ASSERT_TRUE(line.recognised) << c.line;
        EXPECT_EQ(line.parts.posterName, c.name) << c.line;
        EXPECT_EQ(line.parts.dateText, c.date) << c.line;
        EXPECT_EQ(line.parts.weekdayText, c.weekday) << c.line;
        EXPECT_EQ(line.parts.timeText, c.time) << c.line;
        EXPECT_EQ(line.parts.idText, c.id) << c.line;
    }
    // The Res-number is kept as written, leading zeros included.
    TemplateLine zeros(sjis("0012 ：Taro ：2017/05/08 23:59:50"));
    zeros.dateLine();
    EXPECT_EQ(zeros.resNumber, "0012");

    // Neither " ID:" nor "：", marker form, too short, a position before the line.
    for (auto [text, value] : {std::pair<std::string, int>{"7 Taro 17/11/30(x)08:15:00", 0},
                               {"Good ^_^ luck", 9},
                               {"1/05/08", 0},
                               {"7/05/08 12:00 ID:Ab", -1}}) {
        TemplateLine line(text);
        EXPECT_EQ(line.dateLine(), value) << text;
        EXPECT_FALSE(line.recognised) << text;
        EXPECT_TRUE(line.parts.dateText.empty()) << text;
    }
}

TEST(CharacterizableTest, OwnTextsOfAVariantGiveTheSameResults) {
    // A variant that holds its full-width texts in a buffer of its own.
    const std::string colon = "\x81\x46";                     // ：
    const std::string postDate = "\x93\x8a\x8d\x65\x93\xfa";  // 投稿日
    const std::string days =
        "\x93\xfa\x8c\x8e\x89\xce\x90\x85\x96\xd8\x8b\xe0\x93\x79";  // 日月火水木金土
    class Variant : public TemplateLine {
      public:
        using TemplateLine::TemplateLine;
        std::int32_t recognise(const Characterizable::DateLineRules& rules) {
            const DateLineScan scan = scanDateLine(rules);
            if (scan.takesApart()) takeDateLineApart(scan, rules, parts);
            return scan.value;
        }
    };
    // The rest holds 25 bytes before "/05/" (blank, colon, "Taro", two 投稿日, colon, "2017"), so the
    // position is 2 + 25 - 2 = 25.
    const std::string text = sjis("12 ：Taro投稿日投稿日：2017/05/08(水) 12:34:56");
    Variant line(text);
    const Characterizable::DateLineRules rules{
        .colonMark = colon, .postDateMark = postDate, .weekdayChars = days};
    EXPECT_EQ(line.recognise(rules), 25);
    // Only the last 投稿日 is cut from the name, so the first one stays.
    EXPECT_EQ(line.parts.posterName, sjis("Taro投稿日"));  // cut before the last one
    EXPECT_EQ(line.parts.weekdayText, "(Wed)");
    // Only the three texts were handed in, so the default idWithoutMark, "ID:?", stands for the
    // missing " ID:".
    EXPECT_EQ(line.parts.idText, "ID:?");
}

}  // namespace
