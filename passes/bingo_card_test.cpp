#include "passes/bingo_card.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "testsupport/fixtures.h"

namespace {

using Cells = std::array<std::string, 12>;

Cells cellsOf(const BingoCard& card) {
    Cells cells;
    for (int i = 0; i < 12; ++i) cells[i] = card.cardCells[i];
    return cells;
}

TEST(BingoCardTest, ParseTakesDigitRunsInOrder) {
    struct Case {
        const char* text;
        Cells cells;
    } cases[] = {
        {"01 06 11 /16 21 /26 31 36 //",
         {"", "01", "06", "11", "16", "**", "21", "26", "31", "36", "", ""}},
        {"01 06 11 /16 ** 21 /26 31 36 //",  // "**" is a separator like any other
         {"", "01", "06", "11", "16", "**", "21", "26", "31", "36", "", ""}},
        {" 01 06 11 /16 21 /26 31 36 //",  // a leading blank shifts every number on
         {"", "", "01", "06", "11", "**", "16", "21", "26", "31", "36", ""}},
        {"01 06 11 16 21 26 31",  // seven numbers: cell 9 empty
         {"", "01", "06", "11", "16", "**", "21", "26", "31", "", "", ""}},
        {"1 2 3 4 5 6 7 8 9 10 11 12",  // runs after the tenth are not read
         {"", "1", "2", "3", "4", "**", "5", "6", "7", "8", "9", "10"}},
        {"ALL QP 2 x", {"", "", "2", "", "", "**", "", "", "", "", "", ""}},
        {"", {"", "", "", "", "", "**", "", "", "", "", "", ""}},
    };
    for (const Case& c : cases) {
        BingoCard card(false);
        card.parseCard(c.text);
        EXPECT_EQ(cellsOf(card), c.cells) << c.text;
    }
}

// Picks in the usual layout are taken at fixed places: the cells must be
// those of a plain scan of digit runs for every text near that layout (any
// byte changed, the text cut or carried on).
TEST(BingoCardTest, UsualLayoutGivesTheCellsOfAPlainScan) {
    const auto scan = [](const std::string& text) {
        Cells cells;
        cells[5] = "**";
        std::size_t at = 0;
        for (int cell : {1, 2, 3, 4, 6, 7, 8, 9, 10, 11}) {
            const std::size_t start = at;
            while (at < text.size() && '0' <= text[at] && text[at] <= '9') ++at;
            cells[cell] = text.substr(start, at - start);
            while (at < text.size() && !('0' <= text[at] && text[at] <= '9')) ++at;
        }
        return cells;
    };
    const std::string pick = "01 06 11 /16 21 /26 31 36 //";
    std::vector<std::string> texts;
    for (const char* tail : {"", "40 41", " 7 x 8", "9", "\x81\x40"}) {
        for (std::size_t at = 0; at < pick.size(); ++at) {
            for (char c : {'5', ' ', '/', '\0', '\xff'}) {
                std::string text = pick + tail;
                text[at] = c;
                texts.push_back(text);
            }
            texts.push_back(pick.substr(0, at));
        }
        texts.push_back(pick + tail);
    }
    BingoCard card(false);
    for (const std::string& text : texts) {
        card.parseCard(text);
        EXPECT_EQ(cellsOf(card), scan(text)) << text;
    }
    // Their hits, compared two bytes at fixed places, are those of the
    // scanned cells: against draws of two-digit numbers and others.
    for (const std::string& draw :
         {pick, std::string("01 06 15 /16 21 /30 31 36 //"),
          std::string("01 6 11 /16 21 /26 31 36 //"), std::string("1 06 11 /16 21 /26 31 36 //")}) {
        card.parseCard(draw);
        card.takeDraw();
        const Cells drawCells = scan(draw);
        for (const std::string& text : texts) {
            const Cells cells = scan(text);
            std::int32_t expected = 0;
            for (int cell : {1, 2, 3, 4, 6, 7, 8, 9})
                if (cells[cell] == drawCells[cell]) expected |= BingoCard::cellBits[cell];
            card.parseCard(text);
            EXPECT_EQ(card.hitMask(), expected) << draw << " / " << text;
        }
    }
}

TEST(BingoCardTest, ParseReadsEveryByteOfTheText) {
    BingoCard card(false);
    // NUL bytes, lone lead bytes and bytes above 0x7f are separators.
    const std::string odd(
        "01\0\x81"
        "06\xff\xfe"
        "11 /16",
        15);
    card.parseCard(odd);
    EXPECT_EQ(cellsOf(card), (Cells{"", "01", "06", "11", "16", "**", "", "", "", "", "", ""}));
    // A text far beyond any line buffer still gives its first ten runs.
    const std::string longText = std::string(5000, 'x') + "7 8";
    card.parseCard(longText);
    EXPECT_EQ(card.cardCells[2], "7");
    EXPECT_EQ(card.cardCells[3], "8");
}

TEST(BingoCardTest, HitsAndCompleteLines) {
    struct Case {
        const char* pick;
        int count;
        const char* names;
    } cases[] = {
        {"01 06 11 /16 ** 21 /26 31 36 //", 8, "1-2-3, 7-8-9, 1-4-7, 3-6-9, 4-6, 2-8, 1-9, 3-7, "},
        {"02 07 12 /16 21 /27 32 37 //", 1, "4-6, "},                         // cells 4 and 6 only
        {"01 06 11 /16 21 /27 32 37 //", 2, "1-2-3, 4-6, "},                  // cells 1, 2, 3, 4, 6
        {"01 06 11 /16 22 /26 32 37 //", 3, "1-2-3, 1-4-7, 3-7, "},           // cells 1, 2, 3, 4, 7
        {"1 06 11 /16 21 /26 31 36 //", 5, "7-8-9, 3-6-9, 4-6, 2-8, 3-7, "},  // "1" is not "01"
        {"", 0, ""},
    };
    for (const Case& c : cases) {
        BingoCard card(false);
        card.parseCard(testsupport::DRAW);
        card.takeDraw();
        card.parseCard(c.pick);
        EXPECT_EQ(card.countLines(card.hitMask()), c.count) << c.pick;
        EXPECT_EQ(card.completeLineNames(), c.names) << c.pick;
    }
}

TEST(BingoCardTest, EmptyCellsOnBothSidesAreEqual) {
    BingoCard card(false);
    card.parseCard("01 06 11 16 21 26 31");
    card.takeDraw();
    card.parseCard("02 06 12 17 22 26 31");
    // Cells 2, 7, 8 and the empty 9 hit: "7-8-9" and "2-8".
    EXPECT_EQ(card.hitMask(), 2 + 64 + 128 + 256);
    EXPECT_EQ(card.countLines(card.hitMask()), 2);
    EXPECT_TRUE(card.hit[1]);
    EXPECT_TRUE(card.hit[5]);
}

TEST(BingoCardTest, FormatCard) {
    struct Case {
        bool freeAsStars;
        const char* text;
        const char* names;
        const char* card;
    } cases[] = {
        {false, "01 06 11 /16 21 /26 31 36 //", "1-2-3, 4-6, ",
         "01 06 11 /16 21 /26 31 36 //1-2-3, 4-6/"},
        {true, "01 06 11 /16 21 /26 31 36 //", "1-2-3, 4-6, ",
         "01 06 11 /16 ** 21 /26 31 36 //1-2-3, 4-6/"},
        {false, "01 06 11 /16 21 /26 31 36 //", "", "01 06 11 /16 21 /26 31 36 //"},
        {false, "01 06 11 /16 21 /26 31 36 // 40", "1-2-3, ",
         "01 06 11 /16 21 /26 31 36 //40 1-2-3/"},
        {false, "1 2 3 4 5 6 7 8 9 10", "", "1 2 3 /4 5 /6 7 8 //9 10 "},
        {false, "", "", " / / //"},
        {true, "", "", " /**  / //"},
        {false, " 5", "", "5  / / //"},  // cell 1 empty, cell 2 "5"
        {false, "01 06 11 /16 21 /26 31 36 //", "no separator", "01 06 11 /16 21 /26 31 36 //"},
    };
    for (const Case& c : cases) {
        BingoCard card(c.freeAsStars);
        card.parseCard(c.text);
        EXPECT_EQ(card.formatCard(c.names), c.card) << c.text;
    }
}

}  // namespace
