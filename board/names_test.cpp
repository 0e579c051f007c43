/*
 * Checks NAMES against a table of paths: mixed and doubled separators, a leading pair of
 * backslashes, a trailing separator and Shift-JIS bytes. It also checks that a path without any
 * separator leaves every member empty.
 */
#include "board/names.h"

#include <gtest/gtest.h>

namespace {

TEST(NamesTest, SplitsAtTheFirstSeparatorFound) {
    // Each case gives the path and its expected members, with the root and folders keeping their
    // separators.
    struct Case {
        const char* path;
        const char* root;
        const char* folders;
        const char* fileName;
        const char* separator;
    } cases[] = {
        {"C:\\work\\boards\\who.txt", "C:\\", "work\\boards\\", "who.txt", "\\"},
        {"C:\\", "C:\\", "", "", "\\"},
        {"/data/a.txt", "/", "data/", "a.txt", "/"},
        {"/", "/", "", "", "/"},
        {"C:/dir\\file.txt", "C:/", "", "dir\\file.txt", "/"},  // only "/" counts here
        {"C:\\dir\\\\file.txt", "C:\\", "dir\\\\", "file.txt", "\\"},
        {"\\\\server\\share\\f.txt", "\\", "\\server\\share\\", "f.txt", "\\"},
        {"/work/dir/", "/", "work/dir/", "", "/"},
        // The second byte of 表 is "\": it splits like any other.
        {"C:\\\x95\x5c\x8e\xa6.txt", "C:\\", "\x95\\", "\x8e\xa6.txt", "\\"},
        {"\x82\xa0/x\x82", "\x82\xa0/", "", "x\x82", "/"},
    };
    for (const Case& c : cases) {
        const NAMES names(c.path);
        EXPECT_EQ(names.path, c.path);
        EXPECT_EQ(names.root, c.root) << c.path;
        EXPECT_EQ(names.folders, c.folders) << c.path;
        EXPECT_EQ(names.fileName, c.fileName) << c.path;
        EXPECT_EQ(names.separator, c.separator) << c.path;
        // With a separator present, the three pieces always put the whole path back together.
        EXPECT_EQ(names.root + names.folders + names.fileName, names.path);
    }
}

// Even a non-empty input leaves `path` empty here, and not only the split members.
TEST(NamesTest, NoSeparatorLeavesEverythingEmpty) {
    for (const char* path : {"who.txt", "", "\x82\xa0"}) {
        const NAMES names(path);
        EXPECT_EQ(names.path, "");
        EXPECT_EQ(names.root, "");
        EXPECT_EQ(names.folders, "");
        EXPECT_EQ(names.fileName, "");
        EXPECT_EQ(names.separator, "");
    }
}

// The empty members of a bare name make the same concatenation give the new name alone, so callers
// can build a sibling name without a check.
TEST(NamesTest, RootAndFoldersReplaceTheFileName) {
    const NAMES inFolder("/home/u/who.txt");
    EXPECT_EQ(inFolder.root + inFolder.folders + "kivur.txt", "/home/u/kivur.txt");
    const NAMES bare("who.txt");
    EXPECT_EQ(bare.root + bare.folders + "kivur.txt", "kivur.txt");
}

}  // namespace
