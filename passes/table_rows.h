#pragma once
// The rows of a CSV winner table held for writing and sorting: kept in blocks
// that never move, so a large table is neither copied while it grows nor held
// twice, and sorted as views.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

class TableRows {
  public:
    // Adds a row after the others; a row holds no line end.
    void add(std::string_view row);
    // Room for `count` rows in all, so that adding them moves none.
    void reserve(std::size_t count) { rows_.reserve(count); }
    // Puts the rows in descending byte order, bytes read as unsigned values.
    void sortDescending();
    std::size_t size() const { return rows_.size(); }
    std::string_view operator[](std::size_t index) const {
        return {rows_[index].data, rows_[index].size};
    }

    // The rows of a table read in parts, one TableRows for each part in board
    // order: `take` gets them all in board order as text, each row followed
    // by "\n", in pieces of many rows. It reads only the rows' bytes, never
    // their order, so it may run while the parts are being sorted.
    static void forEachText(const std::vector<TableRows>& parts,
                            const std::function<void(std::string_view)>& take);
    // Sorts every part, each on a thread of its own.
    static void sortEach(std::vector<TableRows>& parts);
    // Gives `take` all rows of the sorted parts in the order one sorted list
    // of them would have, as text the way forEachText does.
    static void forEachMerged(const std::vector<TableRows>& parts,
                              const std::function<void(std::string_view)>& take);

  private:
    static constexpr std::size_t BLOCK_SIZE = 1 << 20;
    // Fewer rows than this are merged in one range: a thread would cost more.
    static constexpr std::size_t MERGE_RANGE_ROWS = 1 << 14;
    static constexpr std::size_t TEXT_PIECE_SIZE = 1 << 16;
    struct Row {
        std::uint64_t head;  // the first 8 bytes, big-endian, zero-padded
        std::uint64_t next;  // the 8 bytes after them, the same way
        const char* data;
        std::size_t size;
    };
    // The descending order: by the first 16 bytes, then by the whole rows.
    static bool greater(const Row& a, const Row& b) {
        if (a.head != b.head) return a.head > b.head;
        if (a.next != b.next) return a.next > b.next;
        return greaterRest(a, b);
    }
    // a > b for two rows that share their first 16 bytes (zero-padded).
    static bool greaterRest(const Row& a, const Row& b);
    // Merges rows begin[p] to end[p] of every sorted part p into `out`.
    static void mergeRange(const std::vector<TableRows>& parts,
                           const std::vector<std::size_t>& begin,
                           const std::vector<std::size_t>& end, const Row** out);

    struct Block {
        std::unique_ptr<char[]> bytes;  // rows in the order added, each with its "\n"
        std::size_t used = 0;
        std::size_t size = 0;
    };
    std::vector<Block> blocks_;
    std::vector<Row> rows_;
};
