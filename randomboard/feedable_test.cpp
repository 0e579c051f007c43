/*
 * Tests both writers in a temporary folder by the bytes they leave on disk. It covers declared
 * totals, the INT32_MAX stop at caps above, at and below one, saturation, padding at finish, and
 * e1 reports for a failed open and for failed writes. Each test opens before setting the fields.
 */
#include "randomboard/feedable.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

#include "testsupport/temp_dir.h"

namespace {

using testsupport::readBytes;

constexpr std::int32_t INT_MAX_TOTAL = std::numeric_limits<std::int32_t>::max();
const std::string ITEM = "01 08 13 /20 21 /30 33 38 //";

// The owner's set-up of a pick file: one item a line, a blank after it.
void setUp(Feedable& writer, std::int32_t lineWidth = 28) {
    writer.itemsPerLine = 1;
    writer.inLine = 0;
    writer.lines = 0;
    writer.lineEndBytes = 2;
    writer.separator = " ";
    writer.separatorBytes = 1;
    writer.total = 0;
    writer.lineWidth = lineWidth;
    // An item declares its own bytes plus one for the separator: 28 + 1 = 29. With the two
    // line-end bytes, that makes 31 a line.
    writer.itemBytes = lineWidth + 1;
}

class FeedableTest : public testsupport::TempDirTest {};

TEST_F(FeedableTest, PlainWriterCountsDeclaredBytesAndEndsWithAnEmptyLine) {
    FileOutputNewLine writer("out.txt");
    ASSERT_TRUE(writer.openOutput());
    setUp(writer);
    EXPECT_EQ(writer.feed(ITEM), 31);
    EXPECT_EQ(writer.feed(ITEM), 62);
    EXPECT_TRUE(writer.finish(false));
    // Without padding, finish still writes a line end, so the file ends in an empty line.
    EXPECT_EQ(readBytes("out.txt"), ITEM + " \r\n" + ITEM + " \r\n\r\n");
    EXPECT_EQ(writer.errorText, "");
}

TEST_F(FeedableTest, CappedWriterReturnsIntMaxAtItsCap) {
    FileOutputNewLineCount writer("out.txt", 300);
    ASSERT_TRUE(writer.openOutput());
    setUp(writer);
    // Feeds 298 lines. The 299th returns 299 * 31 = 9269, and the 300th reaches the cap of 300 and
    // returns INT32_MAX.
    for (int i = 1; i < 299; ++i) writer.feed(ITEM);
    EXPECT_EQ(writer.feed(ITEM), 9269);
    EXPECT_EQ(writer.feed(ITEM), INT_MAX_TOTAL);
    EXPECT_TRUE(writer.finish(false));
    const std::string bytes = readBytes("out.txt");
    // All 300 lines are written, and finish(false) adds nothing after the capped line.
    EXPECT_EQ(bytes.size(), 300u * 31);
    EXPECT_EQ(bytes.substr(bytes.size() - 31), ITEM + " \r\n");
}

TEST_F(FeedableTest, CapOfOneOrLessEndsAtTheFirstLine) {
    for (std::int32_t cap : {1, 0, -3}) {
        FileOutputNewLineCount writer("out.txt", cap);
        ASSERT_TRUE(writer.openOutput());
        setUp(writer, 31);
        // After the first feed, lines is 1, which is not below a cap of 1, 0 or -3, so the first
        // line already hits the cap.
        EXPECT_EQ(writer.feed(ITEM), INT_MAX_TOTAL) << cap;
        // Feeding on past the cap writes the line and holds the total.
        EXPECT_EQ(writer.feed(ITEM), INT_MAX_TOTAL) << cap;
        // Padding at the cap writes no separator and no line end, because inLine was left at
        // itemsPerLine.
        EXPECT_TRUE(writer.finish(true));
        EXPECT_EQ(readBytes("out.txt"), ITEM + " \r\n" + ITEM + " \r\n") << cap;
    }
}

TEST_F(FeedableTest, PlainWriterTotalNeverOverflows) {
    FileOutputNewLine writer("out.txt");
    ASSERT_TRUE(writer.openOutput());
    setUp(writer);
    writer.total = INT_MAX_TOTAL - 10;
    EXPECT_EQ(writer.feed(ITEM), INT_MAX_TOTAL);
    EXPECT_EQ(writer.feed(ITEM), INT_MAX_TOTAL);
    EXPECT_TRUE(writer.finish(false));
}

TEST_F(FeedableTest, PaddingAfterALineEnd) {
    {
        FileOutputNewLine writer("plain.txt");
        ASSERT_TRUE(writer.openOutput());
        setUp(writer);
        writer.feed(ITEM);
        EXPECT_TRUE(writer.finish(true));
        // The do-while pads one separator although the line was just ended, then ends that line.
        EXPECT_EQ(readBytes("plain.txt"), ITEM + " \r\n \r\n");
    }
    {
        FileOutputNewLineCount writer("under.txt", 5);
        ASSERT_TRUE(writer.openOutput());
        setUp(writer);
        writer.feed(ITEM);
        EXPECT_TRUE(writer.finish(true));
        EXPECT_EQ(readBytes("under.txt"), ITEM + " \r\n \r\n");
    }
    {
        FileOutputNewLineCount writer("at.txt", 1);
        ASSERT_TRUE(writer.openOutput());
        setUp(writer);
        writer.feed(ITEM);
        EXPECT_TRUE(writer.finish(true));
        EXPECT_EQ(readBytes("at.txt"), ITEM + " \r\n");
    }
}

TEST_F(FeedableTest, OpenFailureIsReportedInErrorText) {
    FileOutputNewLineCount writer("missing/kivur.txt", 300);
    EXPECT_FALSE(writer.openOutput());
    EXPECT_EQ(writer.errorText, "e1: file.open( missing/kivur.txt )");
    EXPECT_EQ(readBytes("error.txt"), "e1: file.open( missing/kivur.txt )\r\n");
    // finish on a file that was never opened fails and keeps the open message, not a write
    // message.
    EXPECT_FALSE(writer.finish(false));
    EXPECT_EQ(writer.errorText, "e1: file.open( missing/kivur.txt )");
}

TEST_F(FeedableTest, WriteErrorIsDetectedAtFinish) {
    // /dev/full opens but rejects writes, so the failure only shows when finish closes the file.
    std::unique_ptr<Feedable> writers[] = {
        std::make_unique<FileOutputNewLine>("/dev/full"),
        std::make_unique<FileOutputNewLineCount>("/dev/full", 3)};
    for (auto& writer : writers) {
        ASSERT_TRUE(writer->openOutput());
        setUp(*writer);
        writer->feed(ITEM);
        EXPECT_FALSE(writer->finish(false));
        EXPECT_EQ(writer->errorText, "e1: file.write( /dev/full )");
        EXPECT_EQ(readBytes("error.txt"), "e1: file.write( /dev/full )\r\n");
    }
}

}  // namespace
