#pragma once
// The rows of a CSV winner table held for writing and sorting, one part of
// rows for each part of the board read. A part's bytes are kept in blocks
// that never move, so a large table is neither copied while it grows nor
// held twice. Once all rows are added the bytes can only be read, and each
// part's order of its rows, views of the bytes, is a value of its own: the
// table goes out from the bytes while every order is sorted by its owner.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

// The rows of a part, each followed by "\n", in the order added: made by
// TableRows, and read only from then on.
class RowBytes {
  public:
    // Gives `take` the rows of all parts in order as text, in pieces of many
    // rows.
    static void forEachText(const std::vector<RowBytes>& parts,
                            const std::function<void(std::string_view)>& take);

  private:
    friend class TableRows;
    struct Block {
        std::unique_ptr<const char[]> bytes;
        std::size_t used = 0;
    };
    std::vector<Block> blocks_;
};

// An order of the rows of a part: views of its RowBytes, which must outlive
// it. Sorting changes the order alone, never the bytes.
class RowOrder {
  public:
    std::size_t size() const { return rows_.size(); }
    std::string_view operator[](std::size_t index) const {
        return {rows_[index].data, rows_[index].size};
    }
    // Puts the rows in descending byte order, bytes read as unsigned values.
    void sortDescending();

    // Sorts every order, each on a thread of its own.
    static void sortEach(std::vector<RowOrder>& orders);
    // Gives `take` all rows of the sorted orders in the order one sorted list
    // of them would have, as text the way RowBytes::forEachText does.
    static void forEachMerged(const std::vector<RowOrder>& orders,
                              const std::function<void(std::string_view)>& take);

  private:
    friend class TableRows;
    // Fewer rows than this are merged in one range: a thread would cost more.
    static constexpr std::size_t MERGE_RANGE_ROWS = 1 << 14;
    static constexpr std::size_t TEXT_PIECE_SIZE = 1 << 16;
    struct Row {
        std::uint64_t head;  // the first 8 bytes, big-endian, zero-padded
        std::uint64_t next;  // the 8 bytes after them, the same way
        const char* data;    // followed by its "\n"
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
    // Merges rows begin[p] to end[p] of every sorted order p into `out`.
    static void mergeRange(const std::vector<RowOrder>& orders,
                           const std::vector<std::size_t>& begin,
                           const std::vector<std::size_t>& end, std::span<const Row*> out);

    std::vector<Row> rows_;
};

// The rows of the parts of a table once all are added, part by part in board
// order.
struct MadeRows {
    std::vector<RowBytes> bytes;
    std::vector<RowOrder> orders;  // in the order added until sorted
};

// The rows of a part as they are added.
class TableRows {
  public:
    // Adds a row after the others; a row holds no line end.
    void add(std::string_view row);
    // Room for `count` rows in all, so that adding them moves none.
    void reserve(std::size_t count) { rows_.reserve(count); }

    // Ends the adding to every part: their bytes and their orders apart.
    static MadeRows made(std::vector<TableRows> parts);

  private:
    static constexpr std::size_t BLOCK_SIZE = 1 << 20;
    struct Block {
        std::unique_ptr<char[]> bytes;
        std::size_t used = 0;
        std::size_t size = 0;
    };
    std::vector<Block> blocks_;
    std::vector<RowOrder::Row> rows_;
};
