#include "platform/text_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/files.h"
#include "testsupport/temp_dir.h"
#include "testsupport/unprivileged.h"

namespace {

using platform::LineLimit;
using platform::LineReader;
using testsupport::readBytes;
using testsupport::writeBytes;

class TextFileTest : public testsupport::TempDirTest {};

std::vector<std::string> readAll(const std::string& name, LineLimit limit = LineLimit::none,
                                 std::size_t size = 0) {
    LineReader in(name, limit, size);
    std::vector<std::string> lines;
    std::string line;
    while (in.next(line)) lines.push_back(line);
    return lines;
}

TEST_F(TextFileTest, ReadsLikeWindowsTextMode) {
    struct Case {
        const char* bytes;
        std::vector<std::string> lines;
    } cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},                // bare LF, last line without a line end
        {"a\r\r\nb\rc\n", {"a\r", "b\rc"}},  // only the CR right before LF is dropped
        {"\r\n\r\n", {"", ""}},
        {"", {}},
        {"x\r", {"x\r"}},
    };
    for (const Case& c : cases) {
        writeBytes("f.txt", c.bytes);
        EXPECT_EQ(readAll("f.txt"), c.lines) << c.bytes;
    }
}

TEST_F(TextFileTest, KeepsNulAndHighBytes) {
    writeBytes("f.txt", std::string("a\0\x81\xff\x82", 5) + "\r\n");
    EXPECT_EQ(readAll("f.txt"), std::vector<std::string>{std::string("a\0\x81\xff\x82", 5)});
}

TEST_F(TextFileTest, StopLimitEndsTheFileAtALongLine) {
    const std::string l383(383, 'x'), l384(384, 'y');
    writeBytes("f.txt", "a\r\n" + l383 + "\r\n" + l384 + "\r\nb\r\n");
    EXPECT_EQ(readAll("f.txt", LineLimit::stop, 384), (std::vector<std::string>{"a", l383}));

    // A last line of 383 bytes without its line end fails; 382 bytes does not.
    writeBytes("f.txt", "a\r\n" + l383);
    EXPECT_EQ(readAll("f.txt", LineLimit::stop, 384), std::vector<std::string>{"a"});
    writeBytes("f.txt", "a\r\n" + l383.substr(1));
    EXPECT_EQ(readAll("f.txt", LineLimit::stop, 384),
              (std::vector<std::string>{"a", l383.substr(1)}));

    // Without a limit every line is read whole.
    writeBytes("f.txt", l384 + l384 + "\r\nb");
    EXPECT_EQ(readAll("f.txt"), (std::vector<std::string>{l384 + l384, "b"}));
    const std::string huge(200000, 'z');  // across the reader's chunks
    writeBytes("f.txt", huge + "\r\n" + huge);
    EXPECT_EQ(readAll("f.txt"), (std::vector<std::string>{huge, huge}));
    writeBytes("f.txt", huge + "\r\na\r\n");
    EXPECT_TRUE(readAll("f.txt", LineLimit::stop, 384).empty());
}

TEST_F(TextFileTest, AtEndTellsTheFileEndFromARefusedLine) {
    struct Case {
        std::string bytes;
        bool atEnd;
    } cases[] = {
        {"", true},
        {"a\r\nb", true},
        {"a\r\n" + std::string(384, 'y') + "\r\nb\r\n", false},
        {"a\r\n" + std::string(383, 'y'), false},  // the buffer is full without a line end
        {std::string(200000, 'z'), false},
    };
    for (const Case& c : cases) {
        writeBytes("f.txt", c.bytes);
        LineReader in("f.txt", LineLimit::stop, 384);
        std::string line;
        while (in.next(line)) {
        }
        EXPECT_EQ(in.atEnd(), c.atEnd) << c.bytes.size();
    }
}

TEST_F(TextFileTest, SplitLimitCutsALongLineIntoPieces) {
    writeBytes("f.txt", "abcdefg\r\nabc\r\n");
    EXPECT_EQ(readAll("f.txt", LineLimit::split, 4),
              (std::vector<std::string>{"abc", "def", "g", "abc"}));
    // A buffer of one byte holds no text: no limit rather than empty pieces forever.
    EXPECT_EQ(readAll("f.txt", LineLimit::split, 1), (std::vector<std::string>{"abcdefg", "abc"}));
}

TEST_F(TextFileTest, MissingFileAndFolderDoNotOpen) {
    LineReader in;
    EXPECT_FALSE(in.open("missing.txt"));
    ASSERT_EQ(::mkdir("dir", 0755), 0);
    EXPECT_FALSE(in.open("dir"));
    std::string line;
    EXPECT_FALSE(in.next(line));
}

TEST_F(TextFileTest, WriterTurnsEveryLineEndIntoCrLf) {
    ASSERT_TRUE(platform::writeTextFile("f.txt", "a\nb\n\nc"));
    EXPECT_EQ(readBytes("f.txt"), "a\r\nb\r\n\r\nc");
    platform::TextWriter out;
    ASSERT_TRUE(out.open("g.txt"));
    out.writeLine("x");
    out.writeLine("");
    EXPECT_TRUE(out.close());
    EXPECT_EQ(readBytes("g.txt"), "x\r\n\r\n");
}

TEST_F(TextFileTest, WriterFailsOnAFolder) {
    ASSERT_EQ(::mkdir("dir", 0755), 0);
    EXPECT_FALSE(platform::writeTextFile("dir", "a"));
    EXPECT_FALSE(platform::replaceTextFile("dir", "a"));
}

TEST_F(TextFileTest, ReplaceKeepsTheOldFileWhenTheWriteFails) {
    writeBytes("who.txt", "old\r\n");
    ASSERT_EQ(::mkdir("who.txt.new~", 0755), 0);  // the new content cannot be written
    EXPECT_FALSE(platform::replaceTextFile("who.txt", "new\n"));
    EXPECT_EQ(readBytes("who.txt"), "old\r\n");
    ASSERT_EQ(::rmdir("who.txt.new~"), 0);
    EXPECT_TRUE(platform::replaceTextFile("who.txt", "new\n"));
    EXPECT_EQ(readBytes("who.txt"), "new\r\n");
}

// The rename is flushed in the folder that holds the file, wherever the
// path puts it; a file written back in its own time lands the same.
TEST_F(TextFileTest, ReplacedFilesLandInTheirOwnFolder) {
    ASSERT_EQ(::mkdir("sub", 0755), 0);
    const std::string here = platform::currentDirectory();
    for (const std::string& path : {std::string("who.txt"), std::string("sub/who.txt"),
                                    here + "/sub/manage.txt", std::string("./kivur.txt")}) {
        writeBytes(path, "old\r\n");
        EXPECT_TRUE(platform::replaceTextFile(path, "new\n")) << path;
        EXPECT_EQ(readBytes(path), "new\r\n") << path;
    }
    platform::ReplacingWriter out;
    ASSERT_TRUE(out.open("sub/who1-2-3.txt", platform::Durability::writtenBack));
    out.writeLine("table");
    EXPECT_TRUE(out.commit());
    EXPECT_EQ(readBytes("sub/who1-2-3.txt"), "table\r\n");
}

TEST_F(TextFileTest, ReplaceRefusesAReadOnlyFile) {
    writeBytes("who.txt", "old\r\n");
    ASSERT_EQ(::chmod("who.txt", 0444), 0);
    ASSERT_EQ(::chmod(".", 0777), 0);
    // Root may write anything: the check runs in a child without those rights.
    EXPECT_TRUE(testsupport::passesUnprivileged(
        [] { return !platform::replaceTextFile("who.txt", "new\n"); }));
    EXPECT_EQ(readBytes("who.txt"), "old\r\n");
}

TEST_F(TextFileTest, WriterReportsAFullDevice) {
    platform::TextWriter out;
    if (!out.open("/dev/full")) GTEST_SKIP() << "no /dev/full";
    out.write(std::string(1 << 16, 'x'));
    EXPECT_FALSE(out.close());
}

}  // namespace

namespace {

// Texts larger than the writer's and the reader's buffers, with line ends
// and CR LF pairs falling on every edge of them: what is written reads back
// line for line, and the file holds each "\n" as CR LF.
TEST_F(TextFileTest, LargeTextsCrossTheBufferEdgesWhole) {
    std::string text;
    std::vector<std::string> lines;
    for (std::size_t length : {0u, 1u, 70000u, 5u, (1u << 18) - 3, 2u, 300000u, 7u}) {
        std::string line(length, 'a');
        for (std::size_t i = 0; i < length; i += 997) line[i] = static_cast<char>('b' + i % 20);
        lines.push_back(line);
        text += line;
        text += '\n';
    }
    platform::TextWriter out;
    ASSERT_TRUE(out.open("big.txt"));
    out.write(text.substr(0, 100000));  // a write may end inside a line
    out.write(text.substr(100000));
    out.writeLine("last");
    ASSERT_TRUE(out.close());
    lines.push_back("last");

    std::string crlf;
    for (const std::string& line : lines) crlf += line + "\r\n";
    EXPECT_EQ(readBytes("big.txt"), crlf);
    EXPECT_EQ(readAll("big.txt"), lines);
}

// A part between two line starts reads the very lines of the whole file, and
// position() gives each line's start; lines longer than the read-ahead too.
TEST_F(TextFileTest, PartsReadTheLinesOfTheWhole) {
    const std::string bytes = "a\r\n\r\nbb\ncc\r\r\n" + std::string(200000, 'x') + "\r\nd\n\ne";
    writeBytes("part.txt", bytes);
    std::vector<std::uint64_t> starts = {0};
    std::vector<std::string> lines;
    {
        LineReader whole("part.txt");
        for (std::string line; whole.next(line);) {
            lines.push_back(line);
            starts.push_back(whole.position());
        }
    }
    ASSERT_EQ(starts.back(), bytes.size());
    for (std::size_t first = 0; first < lines.size(); ++first) {
        for (std::size_t last = first; last <= lines.size(); ++last) {
            LineReader part;
            ASSERT_TRUE(part.openPart("part.txt", starts[first], starts[last]));
            std::string line;
            for (std::size_t k = first; k < last; ++k) {
                ASSERT_EQ(part.position(), starts[k]);
                ASSERT_TRUE(part.next(line));
                EXPECT_EQ(line, lines[k]) << first << " " << last;
            }
            EXPECT_FALSE(part.next(line)) << first << " " << last;
            EXPECT_FALSE(part.readError());
        }
        // A reader of the whole file told to end there after reading ahead.
        LineReader whole("part.txt");
        std::string line;
        for (std::size_t k = 0; k < first; ++k) ASSERT_TRUE(whole.next(line));
        whole.endAt(starts[first + 1]);
        ASSERT_TRUE(whole.next(line));
        EXPECT_EQ(line, lines[first]);
        EXPECT_FALSE(whole.next(line));
    }
    LineReader none;
    EXPECT_FALSE(none.openPart("missing.txt", 0, 10));
}

}  // namespace
