/*
 * Checks the holder's default marks against their Shift JIS forms, and the byte positions
 * findLastPostDate reports.
 */
#include "tools/tarvik/zenkaku.h"

#include <gtest/gtest.h>

#include <string>

#include "testsupport/sjis.h"

namespace {

using testsupport::sjis;

TEST(ZenkakuTest, HoldsTheFullWidthTexts) {
    const Zenkaku holder;
    EXPECT_EQ(std::string(holder.colonMark), sjis("："));
    EXPECT_EQ(std::string(holder.postDateMark), sjis("投稿日"));
    EXPECT_EQ(std::string(holder.weekdayChars), sjis("日月火水木金土"));
    // weekdayText starts out pointing at the holder's own weekdayChars, which is why copying is
    // deleted.
    EXPECT_EQ(holder.weekdayText, holder.weekdayChars);
}

TEST(ZenkakuTest, FindLastPostDateGivesTheLastBytePosition) {
    const Zenkaku holder;
    struct Case {
        std::string text;
        std::int32_t position;
    } cases[] = {
        {sjis("名無し投稿日さん投稿日"), 16},
        {sjis("名無し投稿日"), 6},
        {sjis("投稿日"), 0},
        {sjis("名無しさん"), -1},
        {"", -1},
    };
    // Each full-width character is two bytes, so in 名無し投稿日さん投稿日 the last 投稿日 follows eight
    // characters, at 16.
    for (const Case& c : cases) EXPECT_EQ(holder.findLastPostDate(c.text), c.position) << c.text;
}

}  // namespace
