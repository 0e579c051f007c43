/*
 * Tests TarvikConsecutive in three ways. On a spread of template lines its recognition must match
 * the shared Consecutive field by field. The full-width marks must be read from its Zenkaku holder
 * at recognition time. Its poster-ID maker must follow an Xorshift warmed up by the fixed clock.
 * The ID tests rely on mepsa.txt being absent until a test writes it, and on setFixedClock
 * choosing the warm-up.
 */
#include "tools/tarvik/tarvik_consecutive.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "platform/clock.h"
#include "randomboard/prng.h"
#include "testsupport/sjis.h"
#include "testsupport/temp_dir.h"
#include "testsupport/zero_gap_id.h"
#include "tools/tarvik/xorshift.h"

namespace {

using testsupport::sjis;
using testsupport::writeBytes;

using testsupport::zeroGapId;

class TarvikConsecutiveTest : public testsupport::TempDirTest {};

TEST_F(TarvikConsecutiveTest, RecognisesAsTheSharedGenerator) {
    // Lines with four- and two-digit years, wrong weekdays, 投稿日 inside names, no ID, half-width
    // colons and broken heads; only agreement with the shared generator is checked, not what
    // either one finds.
    const std::string lines[] = {
        sjis("12 ：名無しさん：2017/05/08(月) 12:34:56.78 ID:abcdefgh"),
        sjis("12 ：名無しさん：17/05/08(日) 12:34:56.78 ID:abcdefgh"),
        sjis("0012 ：名無し投稿日さん投稿日投稿日：2017/05/08(土) 12:34:56 ID:abc"),
        sjis("12 ：投稿日：2017/05/08(金) 12:34:56 ID:abcdefgh"),
        sjis("12 ：名無しさん：2017/05/08(月) 12:34:56"),
        "12 :Taro :2017/05/08(Lun) 12:34 ID:abc",
        "12 :Taro :2017/05/08 12:34 no colon",
        "12345^ anything",
        "1/05/",
        sjis("5/05/08(月) 12:34:56 ID:abcdefgh"),
        sjis("12 ：Taro：2017/05/08(月) 12:34:56 )08:00 ID:abcdefgh"),
    };
    for (const std::string& line : lines) {
        // Both generators get their ID maker from zeroGapId, so only the recognition differs.
        Consecutive shared(line, zeroGapId());
        TarvikConsecutive own(line, zeroGapId());
        EXPECT_EQ(own.dateLine(), shared.dateLine()) << line;
        EXPECT_EQ(own.recognised, shared.recognised) << line;
        EXPECT_EQ(own.resNumber, shared.resNumber) << line;
        EXPECT_EQ(own.posterName, shared.posterName) << line;
        EXPECT_EQ(own.date, shared.date) << line;
        EXPECT_EQ(own.weekday, shared.weekday) << line;
        EXPECT_EQ(own.time, shared.time) << line;
        EXPECT_EQ(own.posterId, shared.posterId) << line;
        EXPECT_EQ(own.nextHeader(), shared.nextHeader()) << line;
        // Recognition and the next header must leave no error in tarvik's generator.
        EXPECT_EQ(own.statusText(), "No error");
    }
}

TEST_F(TarvikConsecutiveTest, PostDateCutMatchesTheHolder) {
    TarvikConsecutive lineType(sjis("1 ：名無し投稿日さん投稿日：2017/05/08(月) 12:34 ID:abc"),
                               zeroGapId());
    // Stops here on a failed recognition, where posterName would hold no cut result.
    ASSERT_GE(lineType.dateLine(), 1);
    // After the first two cuts the name is 名無し投稿日さん投稿日：.
    const std::string cut = sjis("名無し投稿日さん投稿日：");
    EXPECT_EQ(lineType.posterName, cut.substr(0, lineType.zenkaku->findLastPostDate(cut)));
    // Only the last 投稿日 is cut off; the one inside the name stays.
    EXPECT_EQ(lineType.posterName, sjis("名無し投稿日さん"));
}

TEST_F(TarvikConsecutiveTest, FullWidthTextsComeFromTheHolder) {
    const std::string noId = sjis("12 ：名無しさん：2017/05/08(月) 12:34:56");
    {
        TarvikConsecutive lineType(noId, zeroGapId());
        // The mark is changed after construction because dateLine reads the holder each time. With
        // "#" this line, having no " ID:", lacks the mark and gives 0.
        std::strcpy(lineType.zenkaku->colonMark, "#");
        EXPECT_EQ(lineType.dateLine(), 0);
    }
    {
        // With " #" appended the changed mark is present, and the line is recognised with a blank
        // poster ID.
        TarvikConsecutive lineType(noId + " #", zeroGapId());
        std::strcpy(lineType.zenkaku->colonMark, "#");
        EXPECT_EQ(lineType.dateLine(), 19);
        EXPECT_EQ(lineType.posterId, "           ");
    }
    {
        TarvikConsecutive lineType(noId, zeroGapId());
        // A list starting at 月 moves every weekday by one: the 月 in the line is found at the place
        // 日 holds by default, so it reads as (Sun).
        std::strcpy(lineType.zenkaku->weekdayChars, sjis("月火水木金土日").c_str());
        ASSERT_EQ(lineType.dateLine(), 19);
        EXPECT_EQ(lineType.weekday, "(Sun)");
    }
    {
        TarvikConsecutive lineType(sjis("1 ：名無しＸＸさん：2017/05/08(月) 12:34 ID:abc"),
                                   zeroGapId());
        // ＸＸ replaces 投稿日 as the mark cut from the name.
        std::strcpy(lineType.zenkaku->postDateMark, sjis("ＸＸ").c_str());
        ASSERT_GE(lineType.dateLine(), 1);
        EXPECT_EQ(lineType.posterName, sjis("名無し"));
    }
}

TEST_F(TarvikConsecutiveTest, IdsStartWhereTheClockWarmedXorshiftPoints) {
    // 0x4D0000 has zero low 16 bits, so the warm-up is 77 steps, the same as reference below.
    platform::setFixedClock(0x4D0000 + 77);
    std::unique_ptr<GapID> idMaker = makeTarvikGapId();
    EXPECT_EQ(idMaker->lineLimit, platform::LineLimit::split);

    // No code file: no ID and no step of the generator.
    EXPECT_EQ(idMaker->nextId(), "");
    // The failed open is kept as errorText.
    EXPECT_EQ(idMaker->errorText, "ifstream in( MEPSA_TEXT.c_str(), ios::binary)");

    writeBytes("mepsa.txt", "00 01 02 03 04 05 06 07 08 09\r\n");
    Xorshift reference(77);
    const std::string symbols = "ABCDEFGHIJ";
    for (int k = 0; k < 3; ++k) {
        // One draw in 0 to 9 per ID, moved on by k: a draw of 3 for k = 1 gives start 4 and "
        // ID:EFGHIJAB".
        const std::int32_t start = (uniformInteger(reference.next(), 0, 9) + k) % 10;
        std::string expected = " ID:";
        for (int i = 0; i < 8; ++i) expected += symbols[(start + i) % 10];
        EXPECT_EQ(idMaker->nextId(), expected) << k;
    }
}

TEST_F(TarvikConsecutiveTest, LongCodeLinesAreReadInPieces) {
    // 129 bytes: the first 127 hold the code 42, the last two the code 07.
    writeBytes("mepsa.txt", std::string(125, ' ') + "4207\r\n");
    std::unique_ptr<GapID> idMaker = makeTarvikGapId();
    const std::string id = idMaker->nextId();
    EXPECT_EQ(idMaker->codeCount, 2);
    // The line gives two codes, so the ID alternates their symbols; no clock is fixed here, so
    // either start is accepted.
    EXPECT_TRUE(id == " ID:qHqHqHqH" || id == " ID:HqHqHqHq") << id;
}

TEST_F(TarvikConsecutiveTest, EachGeneratorHasItsOwnState) {
    writeBytes("mepsa.txt", "00 01 02 03 04 05 06 07 08 09\r\n");
    // Low 16 bits 5: five warm-up steps.
    platform::setFixedClock(0x10000 + 5);
    TarvikConsecutive first("x");
    const std::string a = first.gapId->nextId();
    TarvikConsecutive second("x");  // a second warm-up leaves the first alone
    const std::string b = first.gapId->nextId();

    // The same clock again: alone must repeat a and b, which holds only if building second took no
    // draws from first.
    platform::setFixedClock(0x10000 + 5);
    TarvikConsecutive alone("x");
    EXPECT_EQ(alone.gapId->nextId(), a);
    EXPECT_EQ(alone.gapId->nextId(), b);
}

}  // namespace
