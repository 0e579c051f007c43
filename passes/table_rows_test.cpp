#include "passes/table_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

// The order of the sorted copy: descending, bytes as unsigned values, for
// rows that share long starts, are prefixes of each other, hold zero bytes
// or are empty, and rows longer than a block.
TEST(TableRowsTest, SortsLikeTheWholeRowsCompared) {
    std::mt19937 random(7u);
    const std::string starts[] = {
        "",         "1,01 06 11 /16 2",  "1,01 06 11 /16 21 /", "8,01", std::string("2,\0\0", 4),
        "\xff\x80", "1,01 06 11 /16 2\0"};
    std::vector<std::string> expected;
    std::vector<TableRows> parts(1);
    for (int n = 0; n < 5000; ++n) {
        std::string row = starts[random() % std::size(starts)];
        const int extra = static_cast<int>(random() % 6);
        for (int k = 0; k < extra; ++k)
            row +=
                "\0\x01"
                "09 /\xfe"[random() % 7];
        if (n == 17) row.append(3u << 20, 'x');  // larger than a block
        expected.push_back(row);
        parts[0].add(row);
    }
    MadeRows rows = TableRows::made(std::move(parts));
    ASSERT_EQ(rows.orders[0].size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) ASSERT_EQ(rows.orders[0][i], expected[i]);
    // The board-order text, read from the rows' bytes while their order is
    // sorted.
    std::string text, wanted;
    for (const std::string& row : expected) wanted += row + "\n";
    std::thread sorting([&orders = rows.orders] { RowOrder::sortEach(orders); });
    RowBytes::forEachText(rows.bytes, [&text](std::string_view piece) { text += piece; });
    sorting.join();
    EXPECT_TRUE(text == wanted);
    std::sort(expected.begin(), expected.end(), std::greater<std::string>());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(rows.orders[0][i], expected[i]) << i;
}

// Parts sorted apart and merged give one sorted list: parts of uneven
// sizes, rows repeated within and across parts, enough rows to be merged in
// ranges at once, and parts left empty.
TEST(TableRowsTest, MergedPartsComeOutAsOneSortedList) {
    std::mt19937 random(11u);
    std::vector<std::string> expected;
    std::vector<TableRows> parts(8);
    for (int n = 0; n < 60000; ++n) {
        std::string row = std::to_string(random() % 9) + ",01 06 11 /16 2";
        for (int k = 0; k < 3; ++k) row += std::to_string(random() % 40);
        const std::size_t part = random() % 7 < 3 ? 0 : random() % 6;  // parts 6 and 7 empty
        parts[part].add(row);
        expected.push_back(row);
    }
    std::sort(expected.begin(), expected.end(), std::greater<std::string>());
    MadeRows rows = TableRows::made(std::move(parts));
    RowOrder::sortEach(rows.orders);
    std::vector<std::string> merged;
    std::string text;
    RowOrder::forEachMerged(rows.orders, [&text](std::string_view piece) { text += piece; });
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find('\n', start);
        merged.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    EXPECT_TRUE(merged == expected);
}

}  // namespace
