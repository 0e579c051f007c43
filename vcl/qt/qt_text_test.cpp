#include "vcl/qt/qt_text.h"

#include <gtest/gtest.h>

#include "testsupport/sjis.h"

namespace {

using testsupport::sjis;
using vclqt::fromQt;
using vclqt::toQt;

TEST(QtText, ShiftJisAndQtTextMeetThroughCp932) {
    struct Case {
        std::string sjis;
        QString qt;
    };
    const Case cases[] = {
        {"", ""},
        {"Count Two", "Count Two"},
        {sjis("ぬるぽ"), QString::fromUtf8("ぬるぽ")},
        // Full-width digits and the CP932 characters Shift-JIS proper lacks.
        {sjis("０１ ／ ①～"), QString::fromUtf8("０１ ／ ①～")},
        {sjis("ｱｲｳ"), QString::fromUtf8("ｱｲｳ")},  // one-byte katakana
        {"\x81\x46", QString::fromUtf8("：")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(toQt(c.sjis), c.qt) << c.sjis;
        EXPECT_EQ(fromQt(c.qt), c.sjis) << c.qt.toStdString();
    }
}

TEST(QtText, WhatCp932CannotHoldBecomesAQuestionMark) {
    // Hangul, an emoji (two UTF-16 units: one character), a euro sign.
    EXPECT_EQ(fromQt(QString::fromUtf8("A한B😀C€")), "A?B?C?");
    EXPECT_EQ(fromQt(QString::fromUtf8("日한本")), sjis("日") + "?" + sjis("本"));
    // Bytes that are no Shift-JIS character, and a lead byte at the end.
    EXPECT_EQ(toQt("a\x81\x20z"), "a? z");
    EXPECT_EQ(toQt("ab\x82"), "ab?");
}

TEST(QtText, APictureKeepsItsPixels) {
    vcl::Bitmap picture(3, 2, 0xFFED98D3u);
    picture.setPixel(2, 1, 0x80000080u);
    const QImage image = vclqt::toImage(picture);
    ASSERT_EQ(image.size(), QSize(3, 2));
    EXPECT_EQ(image.pixel(0, 0), 0xFFED98D3u);
    EXPECT_EQ(image.pixel(2, 1), 0x80000080u);
    EXPECT_TRUE(vclqt::toImage(vcl::Bitmap()).isNull());
}

}  // namespace
