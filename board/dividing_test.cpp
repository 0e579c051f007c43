#include "board/dividing.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Fields = std::vector<std::string>;

// The first `calls` results of nextField (or nextDigits) on one object.
template <typename Splitter>
Fields split(const std::string& text, std::size_t calls, bool digits = false) {
    Splitter splitter(text);
    Fields got;
    for (std::size_t k = 0; k < calls; ++k)
        got.push_back(digits ? splitter.nextDigits(text) : splitter.nextField(text));
    return got;
}

struct Case {
    std::string text;
    Fields fields;  // followed by one further empty field
};

TEST(DividingTest, SplitsAtBlanksWithQuotedWords) {
    const Case cases[] = {
        {"  -e   who.txt", {"-e", "who.txt"}},
        {"\"C:\\My Files\\prog.exe\" -e", {"C:\\My Files\\prog.exe", "-e"}},
        {"\"\" x", {"", "x"}},            // an empty quoted word is a field
        {"ab\"c d\"", {"ab\"c", "d\""}},  // a quote inside a word is ordinary
        {"\"ab\"cd", {"ab", "cd"}},       // next field starts after the closing quote
        {"\"abc def", {"abc def"}},       // no closing quote
        {"", {}},
        {"   ", {}},
        {"\x82\x60 \x82\x61", {"\x82\x60", "\x82\x61"}},  // Ａ Ｂ
        {"\x82", {"\x82"}},                               // a lone lead byte
    };
    for (const Case& c : cases) {
        Fields want = c.fields;
        want.push_back("");
        EXPECT_EQ(split<Dividing>(c.text, want.size()), want) << c.text;
    }
}

TEST(DividingTest, SplitsAtCommasKeepingBlanks) {
    const Case cases[] = {
        {"a,,b", {"a", "", "b"}},
        {",a", {"", "a"}},
        {"a,b,", {"a", "b"}},  // the comma at the end leaves nothing after it
        {" a , b", {" a ", " b"}},
        {"\"x,y\",z", {"x,y", "z"}},
        {"\"x\"y,z", {"x", "", "z"}},  // the byte after the closing quote is dropped
        {"\"x\"\"y\"", {"x", "y\""}},
        {"2,01 06 11 /16 21 /26 31 36 //,\x82\xa0,\"ID:ab,c\"",
         {"2", "01 06 11 /16 21 /26 31 36 //", "\x82\xa0", "ID:ab,c"}},
    };
    for (const Case& c : cases) {
        Fields want = c.fields;
        want.push_back("");
        EXPECT_EQ(split<DividingCSV>(c.text, want.size()), want) << c.text;
    }
}

TEST(DividingTest, ClosingQuoteAtTheEndStepsPastLength) {
    const std::string text = "a,\"b\"";
    DividingCSV csv(text);
    EXPECT_EQ(csv.nextField(text), "a");
    EXPECT_EQ(csv.nextField(text), "b");
    EXPECT_EQ(csv.position, csv.length + 1);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(csv.nextField(text), "");
    EXPECT_EQ(csv.position, csv.length + 1);
}

TEST(DividingTest, NeverReadsPastTheTextGiven) {
    // A length taken from a longer text than the one handed to the calls.
    DividingCSV csv("a,b,c,d,e");
    const std::string shorter = "\"x";
    EXPECT_EQ(csv.nextField(shorter), "x");
    EXPECT_EQ(csv.nextField(shorter), "");
    Dividing blanks("one two three");
    blanks.position = -5;
    EXPECT_EQ(blanks.nextField("one"), "");
}

TEST(DividingTest, NextDigitsKeepsOnlyAsciiDigits) {
    EXPECT_EQ(split<DividingCSV>("ab12,3c4", 3, true), (Fields{"12", "34", ""}));
    EXPECT_EQ(split<Dividing>("-d3 x", 3, true), (Fields{"3", "", ""}));
    EXPECT_EQ(split<Dividing>("\x82\x52\x82\x53 7", 2, true), (Fields{"", "7"}));  // ３４
}

TEST(DividingTest, FilledFieldsAreReadByIndex) {
    const std::string line = "dorv -e  \"my who.txt\" -d3";
    std::unique_ptr<Dividable> words = std::make_unique<Dividing>(line);
    EXPECT_EQ(words->fieldCount, 12);
    words->fillFields(line);
    EXPECT_EQ(words->fieldAt(0), "dorv");
    EXPECT_EQ(words->fieldAt(2), "my who.txt");
    EXPECT_EQ(words->fieldAt(3), "-d3");
    EXPECT_EQ(words->fieldAt(11), "");
    for (unsigned index : {12u, 100u, static_cast<unsigned>(-1)})
        EXPECT_EQ(words->fieldAt(index), "") << index;
}

}  // namespace
