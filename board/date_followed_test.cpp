/*
 * Tests DateFollowed end to end: which lines are taken apart and with which parts and number
 * texts, and which are rejected and with what value. It also covers what parseOnly leaves
 * untouched, the rendered forms, and how rendering changes what a later dateLine sees. Further
 * cases feed NUL bytes, lone lead bytes and very long lines. A last test checks the one-pass scan
 * against a reference that searches for each month and hour pattern in turn, over many random
 * lines built from the pieces the rules care about.
 */
#include "board/date_followed.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

#include "testsupport/sjis.h"

namespace {

using testsupport::sjis;

// After "12" the rest holds 14 bytes before "/05/" (blank, colon, "Taro", blank, colon, "2017"),
// so the year "17" stands at 2 + 14 - 2 = 14, the value the tests expect for this line.
const std::string DATE_LINE = sjis("12 ：Taro ：2017/05/08(月) 21:05:33.12 ID:AbCd1234");

TEST(DateFollowedTest, TakesDateLinesApart) {
    // The name start depends on what follows the digits. After "12 ：" the name begins past the
    // colon. After "12 名前" neither separator follows, so the name keeps its leading blank and is
    // cut at its last blank, before 投稿日.
    struct Case {
        std::string line;
        std::int32_t value;
        std::string name;
        std::string date;
        std::string weekday;
        std::string time;
        std::string id;
        std::string aligned;
        std::string marker;
    } cases[] = {
        {DATE_LINE, 14, "Taro", "2017/05/08", "(Mon)", "21:05:33.12", "ID:AbCd1234", "  12",
         "12   ^ "},
        {sjis("12 ：Taro ：2017/05/08(月) 21:05:33"), 14, "Taro", "2017/05/08", "(Mon)",
         "21:05:33   ", "ID:?", "  12", "12   ^ "},
        {sjis("12 :Taro :2017/05/08(月) 21:05:33 ID:AbCd1234"), 12, "Taro", "2017/05/08", "(Mon)",
         "21:05:33   ", "ID:AbCd1234", "  12", "12   ^ "},
        // No blank before the date: the colon stays; "Su" is no weekday character.
        {sjis("345 ：Hanako：2017/12/31(Sun) 23:59:59 ID:Zz9"), 16, sjis("Hanako："), "2017/12/31",
         "(Sun)", "23:59:59   ", "ID:Zz9     ", " 345", "345  ^ "},
        // Neither separator: the leading blank stays, the name ends at the blank before 投稿日.
        {sjis("12 名前：名無しさん 投稿日：2017/05/08(月) 21:05:33.12 ID:AbCd1234"), 30,
         sjis(" 名前：名無しさん"), "2017/05/08", "(Mon)", "21:05:33.12", "ID:AbCd1234", "  12",
         "12   ^ "},
        {sjis("12 ：Taro2017/05/08(月) 21:05:33 ID:AbCd1234"), 11, "Taro", "2017/05/08", "(Mon)",
         "21:05:33   ", "ID:AbCd1234", "  12", "12   ^ "},
        {sjis("12 ：Taro投稿日：2017/05/08(月) 21:05:33 ID:AbCd1234"), 19, "Taro", "2017/05/08",
         "(Mon)", "21:05:33   ", "ID:AbCd1234", "  12", "12   ^ "},
        {sjis("12 ：Taro ：2017/05/08(x) 21:05:33 ID:AbCd1234"), 14, "Taro", "2017/05/08", "(x)",
         "21:05:33   ", "ID:AbCd1234", "  12", "12   ^ "},
        {sjis("12 ：Taro ：2017/05/08 21:05:33 ID:AbCd1234"), 14, "Taro", "2017/05/08", "",
         "21:05:33   ", "ID:AbCd1234", "  12", "12   ^ "},
        {sjis("12 ：Taro ：2017/05/08(月 21:05:33 ID:AbCd1234"), 14, "Taro", "2017/05/08", "(Mon)",
         "21:05:33   ", "ID:AbCd1234", "  12", "12   ^ "},
        {sjis("12 ：Taro ：2017/05/08(x 21:05:33 ID:AbCd1234"), 14, "Taro", "2017/05/08", "",
         "21:05:33   ", "ID:AbCd1234", "  12", "12   ^ "},
        // The hour found through ")21:"; the ID runs to the line end.
        {sjis("12 ：Taro ：2017/05/08(月)21:05:33 ID:AbCd1234 BE:123"), 14, "Taro", "2017/05/08",
         "(Mon)", "21:05:33   ", "ID:AbCd1234 BE:123", "  12", "12   ^ "},
        // The same month and hour patterns twice count once.
        {sjis("1 ：Taro ：17/05/08(土) 21:05:33 ID:x /05/ at 21:00"), 11, "Taro", "2017/05/08",
         "(Sat)", "21:05:33   ", "ID:x /05/ at 21:00", "   1", "1    ^ "},
        {sjis("1234：Taro：17/05/08(日) 00:00 ID:x"), 12, sjis("Taro：17/05/"), "2017/05/08",
         "(Sun)", "00:00      ", "ID:x       ", "1234", "1234 ^ "},
        // The Res-number runs straight into the date: position 0, taken apart.
        {"12/05/08 12:00 ID:Ab", 0, "/05/", "2012/05/08", "", "12:00      ", "ID:Ab      ", "  12",
         "12   ^ "},
        // The only month pattern stands in the name, and date and position come from there.
        {sjis("12 ：a/05/b ：2017/05/08(月) 21:05:33 ID:AbCd1234"), 4, "a/05/",
         "20\x46"
         "a/05/b ",
         "", "21:05:33   ", "ID:AbCd1234", "  12", "12   ^ "},
    };
    // In "12/05/08 12:00 ID:Ab" the position is 0, and the line is still taken apart. The name
    // starts at the month pattern, since no blank or colon follows the digits, and the date is the
    // line's first 8 bytes. In the "a/05/b" case the first "/05/", inside the name, is the one
    // used, so the date comes from the 8 bytes at position 4.
    for (const Case& c : cases) {
        DateFollowed line(c.line);
        EXPECT_EQ(line.dateLine(), c.value) << c.line;
        ASSERT_TRUE(line.recognised) << c.line;
        EXPECT_EQ(line.lineLength, static_cast<std::int32_t>(c.line.size()));
        EXPECT_EQ(line.posterName, c.name) << c.line;
        EXPECT_EQ(line.dateText, c.date) << c.line;
        EXPECT_EQ(line.weekdayText, c.weekday) << c.line;
        EXPECT_EQ(line.timeText, c.time) << c.line;
        EXPECT_EQ(line.idText, c.id) << c.line;
        EXPECT_EQ(line.alignedNumber, c.aligned) << c.line;
        // The tail is cut by the digit count, so markerText always has 7 bytes: "1    ^ ", "12   ^
        // " or "1234 ^ ".
        EXPECT_EQ(line.markerText, c.marker) << c.line;
        EXPECT_EQ(line.numberText, line.resNumber) << c.line;
        EXPECT_EQ(line.lineText, c.line);
    }
}

// The value 0 comes from a line that is too short, has no or too many leading digits, or has a
// second month or hour pattern (" 21:" and ")21:" are two different patterns). It also comes from
// a month or hour out of range or not two digits, and from an hour pattern that appears only
// before the month. The value -1 comes from a one-digit Res-number right before the month.
TEST(DateFollowedTest, RejectsOtherLines) {
    struct Case {
        std::string line;
        std::int32_t value;
    } cases[] = {
        {"1/05/08", 0},  // 7 bytes
        {"", 0},
        {"Good ^_^ luck", 9},
        {"12345^78", 9},
        {"abcde^", 0},                // a marker needs 8 bytes
        {"7/05/08 12:00 ID:Ab", -1},  // the year would stand before the line
        {sjis("Re: 12 ：Taro ：2017/05/08(月) 21:05:33 ID:AbCd1234"), 0},
        {sjis("12345 ：Taro ：2017/05/08(月) 21:05:33 ID:AbCd1234"), 0},
        {sjis("12 ：Taro ：2017/05/08(月) 21:05:33 ID:AbCd1234 (2017/06/01)"), 0},
        {sjis("12 ：Taro ：2017/05/08(月) 21:05:33 ID:AbCd1234 (see 22:00)"), 0},
        {sjis("12 ：Taro ：2017/05/08(月) 21:05:33 ID:AbCd1234 (x)21:00"), 0},  // " 21:", ")21:"
        {sjis("12 ：Taro ：2017/5/8(月) 21:05:33 ID:AbCd1234"), 0},
        {sjis("12 ：Taro ：2017/13/08(月) 21:05:33 ID:AbCd1234"), 0},
        {sjis("12 ：Taro ：2017/05/08(月) 9:05:33 ID:AbCd1234"), 0},
        {sjis("12 ：Taro ：2017/05/08(月) 24:05:33 ID:AbCd1234"), 0},
        {sjis("12 ：Taro 21:05:33 ：2017/05/08(月) ID:AbCd1234"), 0},  // hour before the date
        {sjis("7 Taro 17/11/30(木)08:15:00"), 0},
        {"01 06 11 /16 21 /26 31 36 //", 0},
    };
    for (const Case& c : cases) {
        DateFollowed line(c.line);
        EXPECT_EQ(line.dateLine(), c.value) << c.line;
        EXPECT_FALSE(line.recognised) << c.line;
        // A rejected line leaves every part empty and the held line as given.
        EXPECT_TRUE(line.dateText.empty() && line.posterName.empty() && line.idText.empty() &&
                    line.timeText.empty() && line.markerText.empty())
            << c.line;
        EXPECT_EQ(line.lineText, c.line);
    }
}

// With parseOnly the scan still counts the digits, so resNumber is set, but no part is filled and
// the renderers give the line back unchanged.
TEST(DateFollowedTest, ParseOnlyTestsWithoutTakingApart) {
    DateFollowed line(DATE_LINE, true);
    EXPECT_EQ(line.dateLine(), 14);
    EXPECT_FALSE(line.recognised);
    EXPECT_EQ(line.resNumber, "12");
    for (const std::string* text :
         {&line.alignedNumber, &line.dateText, &line.weekdayText, &line.idText, &line.posterName,
          &line.markerText, &line.numberText, &line.timeText}) {
        EXPECT_TRUE(text->empty());
    }
    EXPECT_EQ(line.csvTail(), DATE_LINE);
    EXPECT_EQ(DateFollowed("Good ^_^ luck", true).dateLine(), 9);
    EXPECT_EQ(DateFollowed("7/05/08 12:00 ID:Ab", true).dateLine(), -1);
}

// Each renderer on a recognised line replaces lineText with its form, while emptyLine leaves
// lineText alone. The marker form "12   ^ ..." has "^" as its sixth byte, so a new recogniser over
// it answers 9.
TEST(DateFollowedTest, RendersTheForms) {
    DateFollowed line(DATE_LINE);
    ASSERT_EQ(line.dateLine(), 14);
    EXPECT_EQ(line.anchorLine(), "\n>>12\x81\x40");
    EXPECT_EQ(line.lineText, "\n>>12\x81\x40");  // the form replaces the line
    EXPECT_EQ(line.csvTail(), ",2017/05/08(Mon) 21:05:33.12,ID:AbCd1234,  12,Taro,");
    EXPECT_EQ(line.headerLine(), sjis("12 ：Taro ：2017/05/08(Mon) 21:05:33.12 ID:AbCd1234"));
    EXPECT_EQ(line.posterLine(), sjis("　Taro ID:AbCd1234"));
    EXPECT_EQ(line.nextHeader(), "12   ^ 2017/05/08(Mon) 21:05:33.12 ID:AbCd1234 Taro");
    EXPECT_EQ(line.lineText, "12   ^ 2017/05/08(Mon) 21:05:33.12 ID:AbCd1234 Taro");
    EXPECT_EQ(line.emptyLine(), "");
    EXPECT_EQ(line.lineText, "12   ^ 2017/05/08(Mon) 21:05:33.12 ID:AbCd1234 Taro");
    // The forms depend on the parts only: the same again in any order.
    EXPECT_EQ(line.anchorLine(), "\n>>12\x81\x40");
    // A marker line is answered 9.
    EXPECT_EQ(DateFollowed(line.nextHeader()).dateLine(), 9);

    DateFollowed shortFields(sjis("12 ：Taro ：2017/05/08(月) 21:05:33 ID:Ab12"));
    ASSERT_EQ(shortFields.dateLine(), 14);
    EXPECT_EQ(shortFields.csvTail(), ",2017/05/08(Mon) 21:05:33   ,ID:Ab12    ,  12,Taro,");

    // The name runs to the month pattern, "Taro   2017/05/", and is cut at its last blank, which
    // keeps two of the three blanks. Only csvTail trims those blanks.
    DateFollowed trailing(sjis("12 ：Taro   2017/05/08(月) 21:05:33 ID:Ab12"));
    ASSERT_EQ(trailing.dateLine(), 14);
    EXPECT_EQ(trailing.posterName, "Taro  ");
    EXPECT_EQ(trailing.csvTail(), ",2017/05/08(Mon) 21:05:33   ,ID:Ab12    ,  12,Taro,");
    EXPECT_EQ(trailing.posterLine(), sjis("　Taro   ID:Ab12    "));
    EXPECT_EQ(trailing.headerLine(), sjis("12 ：Taro   ：2017/05/08(Mon) 21:05:33    ID:Ab12    "));
    EXPECT_EQ(trailing.nextHeader(), "12   ^ 2017/05/08(Mon) 21:05:33    ID:Ab12     Taro  ");

    DateFollowed noId(sjis("12 ：Taro ：2017/05/08(月) 21:05:33"));
    ASSERT_EQ(noId.dateLine(), 14);
    EXPECT_EQ(noId.posterLine(), sjis("　Taro ID:?"));

    // A name of blanks only gives an empty name field.
    DateFollowed blanks(sjis("1   17/05/08(月) 12:00:00 ID:x"));
    // After the "1" come three blanks and no colon, so the name starts at 0. "/05/" stands 5 bytes
    // into the rest, giving 1 + 5 - 2 = 4, and the name "   17/05/" cut at its last blank leaves
    // two blanks.
    ASSERT_EQ(blanks.dateLine(), 4);
    EXPECT_EQ(blanks.posterName, "  ");
    EXPECT_EQ(blanks.csvTail(), ",2017/05/08(Mon) 12:00:00   ,ID:x       ,   1,,");
}

// These lines are never taken apart, either because of their value or because of parseOnly. Every
// renderer therefore returns the line as given, and so does csvTail when called before dateLine.
TEST(DateFollowedTest, LinesNotTakenApartComeBackUnchanged) {
    const std::string marker = "Good ^_^ luck";
    const std::string pick = "01 06 11 /16 21 /26 31 36 //";
    struct Case {
        std::string line;
        bool parseOnly;
    } cases[] = {{marker, false}, {pick, false}, {DATE_LINE, true}, {"7/05/08 12:00 ID:Ab", false}};
    for (const Case& c : cases) {
        DateFollowed line(c.line, c.parseOnly);
        line.dateLine();
        for (std::string form : {line.anchorLine(), line.csvTail(), line.headerLine(),
                                 line.posterLine(), line.nextHeader()}) {
            EXPECT_EQ(form, c.line);
        }
        EXPECT_EQ(line.emptyLine(), "");
        EXPECT_EQ(line.lineText, c.line);
    }
    DateFollowed unasked(DATE_LINE);  // renderers before dateLine
    EXPECT_EQ(unasked.csvTail(), DATE_LINE);
}

TEST(DateFollowedTest, AskingAgainKeepsTheParts) {
    // The first answer cut the name at the date; a second one must not undo it.
    DateFollowed line(sjis("12 ：Taro投稿日：2017/05/08(月) 21:05:33 ID:AbCd1234"));
    // The second call finds recognised set and returns without taking the line apart again.
    ASSERT_EQ(line.dateLine(), 19);
    EXPECT_EQ(line.dateLine(), 19);
    EXPECT_EQ(line.posterName, "Taro");
    EXPECT_EQ(line.csvTail(), ",2017/05/08(Mon) 21:05:33   ,ID:AbCd1234,  12,Taro,");
    // dateLine after a rendering tests the form.
    EXPECT_EQ(line.dateLine(), 0);
    EXPECT_EQ(line.headerLine(), sjis("12 ：Taro ：2017/05/08(Mon) 21:05:33    ID:AbCd1234"));
    EXPECT_EQ(line.dateLine(), 14);
    EXPECT_EQ(line.posterName, "Taro");
}

TEST(DateFollowedTest, TrimRightDropsAsciiBlanksOnly) {
    DateFollowed line("");
    EXPECT_EQ(line.trimRight("Taro   "), "Taro");
    EXPECT_EQ(line.trimRight("Taro\x81\x40"), "Taro\x81\x40");
    EXPECT_EQ(line.trimRight(" Ta ro "), " Ta ro");
    EXPECT_EQ(line.trimRight("   "), "");
    EXPECT_EQ(line.trimRight(""), "");
}

// Each line gets its value, and then the renderers are run over it. "12\0/05/0 00:" with the mark
// at the end is 14 bytes and gives 2 + 1 - 2 = 1.
TEST(DateFollowedTest, OddBytesAreSafe) {
    using namespace std::string_literals;
    struct Case {
        std::string line;
        std::int32_t value;
    } cases[] = {
        {"12 \0\0/05/08 21:05:33 ID:x"s, 3},  // NUL bytes in the name
        {"12 \x81\x46T \x81\x46"
         "2017/05/08(\0\0) 21:05:33 ID:\0"s,
         11},  // NUL as weekday and ID
        {"12 \x81\x46T \x81\x46"
         "2017/05/08(\x81) 21:05:33 ID:x\x81"s,
         11},  // lone lead bytes
        {"12 \x81\x46T \x81\x46"
         "2017/05/08 21:05:33 ID:x\x93"s,
         11},  // lead byte last
        {"\0\0\0\0\0^\0\0"s, 9},
        {"12\0/05/0 00:\x81\x46"s, 1},  // the shortest shape that passes
        {"1/05/ 00:\x81\x46"s, -1},
    };
    for (const Case& c : cases) {
        DateFollowed line(c.line);
        EXPECT_EQ(line.dateLine(), c.value);
        line.csvTail();
        line.posterLine();
        line.nextHeader();
    }

    DateFollowed weekdayAtEnd(sjis("12 ：T ：2017/05/08(月) 21:05:33 ID:x"));
    ASSERT_EQ(weekdayAtEnd.dateLine(), 11);
    EXPECT_EQ(weekdayAtEnd.weekdayText, "(Mon)");

    // Long lines: no buffer of fixed size, and the patterns still count once.
    const std::string name(100000, 'n');
    // The 100000-byte name puts "/05/" at 100004 in the rest, so the position is 1 + 100004 - 2 =
    // 100003.
    DateFollowed longName("9 " + name + " 17/05/08 21:05:33 ID:x");
    EXPECT_EQ(longName.dateLine(), 100003);
    EXPECT_EQ(longName.posterName, " " + name);
    // Slashes alone form no "/dd/" pattern, so the line has no month and gives 0.
    DateFollowed slashes("1 " + std::string(100000, '/') + " 00:\x81\x46");
    EXPECT_EQ(slashes.dateLine(), 0);
    // "/05/" written 1000 times is still one month pattern, taken at its first place, 1003 bytes
    // into the rest, so the position is 1 + 1003 - 2 = 1002. The name (1000 blanks and "/05/") is
    // cut at its last blank, leaving 999 blanks, and the time after " 23:" is "23:" padded to 11
    // bytes.
    DateFollowed months("1 \x81\x46" + std::string(1000, ' ') + [] {
        std::string text;
        for (int k = 0; k < 1000; ++k) text += "/05/";
        return text;
    }() + " 23: ID:" + std::string(1000, 'z'));
    EXPECT_EQ(months.dateLine(), 1002);
    EXPECT_EQ(months.posterName, std::string(999, ' '));
    EXPECT_EQ(months.timeText, "23:        ");
}

// The rule as a plain search for each pattern in turn, to hold the one-pass
// scan against.
struct Reference {
    // value and takenApart mirror dateLine's answer and recognised; the texts are filled only when
    // takenApart is true.
    std::int32_t value = 0;
    bool takenApart = false;
    std::string name, date, weekday, time, id;
};

// Follows the same steps in the same order, but with one find per pattern: 12 month patterns and
// 48 hour patterns. A pattern that occurs more than once is counted once, at its first place.
Reference reference(const std::string& line) {
    static const std::string names[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    const std::string colon = "\x81\x46";  // ：
    const std::size_t npos = std::string::npos;
    Reference r;
    if (line.size() < 8) return r;
    if (line[5] == '^') {
        r.value = 9;
        return r;
    }
    // find_first_not_of gives npos for a line made only of digits, and min turns that into the
    // full length.
    const std::size_t n = std::min(line.find_first_not_of("0123456789"), line.size());
    if (n == 0 || n > 4) return r;
    std::string rest = line.substr(n);
    int count = 0;
    std::size_t m = npos;
    for (int k = 1; k <= 12; ++k) {
        char pattern[8];
        std::snprintf(pattern, sizeof pattern, "/%02d/", k);
        if (const std::size_t at = rest.find(pattern); at != npos) ++count, m = at;
    }
    if (count != 1) return r;
    // The name start s is 2 past a full-width colon right after the digits, 3 past a blank and a
    // full-width colon, and 2 past a blank and an ASCII colon. Otherwise it is 0, which keeps a
    // leading blank.
    std::size_t s = 0;
    if (rest.compare(0, 2, colon) == 0) {
        s = 2;
    } else if (rest[0] != ' ') {
        s = 0;
    } else if (rest.compare(1, 2, colon) == 0) {
        s = 3;
    } else if (rest[1] == ':') {
        s = 2;
    }
    // The name runs to the end of the month pattern and is then cut at its last ASCII blank, if
    // there is one.
    std::string name = rest.substr(s, m + 4 - s);
    if (name.find(' ') != npos) name = name.substr(0, name.rfind(' '));
    rest = rest.substr(m + 4);
    count = 0;
    std::size_t h = npos;
    // Hour patterns are searched for only after the month pattern, and each lead character makes
    // its own 24 patterns.
    for (char lead : {' ', ')'}) {
        for (int k = 0; k <= 23; ++k) {
            char pattern[8];
            std::snprintf(pattern, sizeof pattern, "%c%02d:", lead, k);
            if (const std::size_t at = rest.find(pattern); at != npos) ++count, h = at;
        }
    }
    if (count != 1) return r;
    std::string id;
    // The ID is looked for in the whole line and starts at "ID:", padded like padRight to at least
    // 11 bytes. "ID:?" stands in only when there is no " ID:" but a full-width colon appears
    // somewhere.
    if (const std::size_t i = line.find(" ID:"); i != npos) {
        id = line.substr(i + 1);
        if (id.size() < 11) id = (id + std::string(11, ' ')).substr(0, 11);
    } else if (line.find(colon) != npos) {
        id = "ID:?";
    } else {
        return r;
    }
    // n + m is the place of the month pattern in the line, so the two-digit year stands 2 bytes
    // before it. A negative position is answered but the line is not taken apart.
    const long position = static_cast<long>(n + m) - 2;
    r.value = static_cast<std::int32_t>(position);
    if (position < 0) return r;
    // h + 1 skips the blank or parenthesis before the hour digits, and the time runs up to the
    // next blank.
    rest = rest.substr(h + 1);
    r.time = rest.substr(0, rest.find(' '));
    if (r.time.size() < 11) r.time = (r.time + std::string(11, ' ')).substr(0, 11);
    r.date = "20" + line.substr(position, 8);
    const std::size_t w = position + 8;
    // A weekday character right after "(" gives its English name at index k / 2, since each
    // character takes 2 bytes. Otherwise the text up to the first ")" from there is kept as
    // written, and with no ")" there is no weekday text.
    if (line.at(w) == '(') {
        const std::size_t k = std::string(DateFollowed::WEEKDAY_CHARS).find(line.substr(w + 1, 2));
        if (k != npos) {
            r.weekday = "(" + names[k / 2] + ")";
        } else if (const std::size_t close = line.find(')', w); close != npos) {
            r.weekday = line.substr(w, close - w + 1);
        }
    }
    // The cuts run from the end of the name: first at the last "20yy/" (here "2017/"), then at the
    // last 投稿日.
    if (const std::size_t at = name.rfind(r.date.substr(0, 5)); at != npos) name.resize(at);
    if (const std::size_t at = name.rfind(DateFollowed::POST_DATE_MARK); at != npos) {
        name.resize(at);
    }
    r.name = name;
    r.id = id;
    r.takenApart = true;
    return r;
}

TEST(DateFollowedTest, AgreesWithAPatternByPatternSearch) {
    // Lines built from the pieces that matter, so that most reach the later tests.
    const std::vector<std::string> pieces = {"1",        "2",
                                             "0",        " ",
                                             "/05/",     "/12/",
                                             "/13/",     "/00/",
                                             "/10/",     "/5/",
                                             "17",       " 21:",
                                             ")08:",     " 24:",
                                             " 23:",     ")19:",
                                             "21:",      " ID:",
                                             "ID:",      "(",
                                             ")",        "^",
                                             "a",        "\x81\x46",
                                             ":",        "\x93\x8a\x8d\x65\x93\xfa",  // 投稿日
                                             "\x8c\x8e",                              // 月
                                             "\x93",     "\0",
                                             "2017/",    "08",
                                             "/",        "00:00:00"};
    // The fixed seed keeps the generated lines the same on every run.
    std::mt19937 random(20170508);
    int dateLines = 0;
    for (int round = 0; round < 150000; ++round) {
        std::string line;
        const int count = 1 + static_cast<int>(random() % 14);
        for (int k = 0; k < count; ++k) {
            const std::string& piece = pieces[random() % pieces.size()];
            // The piece written "\0" builds an empty string, so it is replaced with one NUL byte
            // here.
            line += piece.empty() ? std::string(1, '\0') : piece;
        }
        const Reference expected = reference(line);
        // Both the parseOnly recogniser and the full one must give the reference value, and only
        // the full one is compared part by part.
        DateFollowed parsed(line, true);
        ASSERT_EQ(parsed.dateLine(), expected.value) << line;
        DateFollowed taken(line);
        ASSERT_EQ(taken.dateLine(), expected.value) << line;
        ASSERT_EQ(taken.recognised, expected.takenApart) << line;
        if (!expected.takenApart) continue;
        ++dateLines;
        EXPECT_EQ(taken.posterName, expected.name) << line;
        EXPECT_EQ(taken.dateText, expected.date) << line;
        EXPECT_EQ(taken.weekdayText, expected.weekday) << line;
        EXPECT_EQ(taken.timeText, expected.time) << line;
        EXPECT_EQ(taken.idText, expected.id) << line;
    }
    EXPECT_GT(dateLines, 800);  // the pieces do reach the take-apart
}

}  // namespace
