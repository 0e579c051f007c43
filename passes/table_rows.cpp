#include "passes/table_rows.h"

#include <algorithm>
#include <cstring>

namespace {

// Eight bytes of row from `at` as one number whose order is theirs, with
// zero bytes past the row's end.
std::uint64_t bigEndian(std::string_view row, std::size_t at) {
    std::uint64_t value = 0;
    for (std::size_t i = at; i < at + 8; ++i)
        value = value << 8 | (i < row.size() ? static_cast<unsigned char>(row[i]) : 0u);
    return value;
}

}  // namespace

void TableRows::add(std::string_view row) {
    if (row.size() > blockFree_) {
        const std::size_t size = std::max(BLOCK_SIZE, row.size());
        blocks_.emplace_back(new char[size]);  // not cleared: pages are touched as rows come
        blockEnd_ = blocks_.back().get();
        blockFree_ = size;
    }
    char* const data = blockEnd_;
    if (!row.empty()) std::memcpy(data, row.data(), row.size());
    blockEnd_ += row.size();
    blockFree_ -= row.size();
    rows_.push_back({bigEndian(row, 0), bigEndian(row, 8), data, row.size()});
}

void TableRows::sortDescending() {
    // The first 16 bytes decide most comparisons; when they are equal (a
    // shorter row padded with zero bytes included) the whole rows decide.
    std::sort(rows_.begin(), rows_.end(), [](const Row& a, const Row& b) {
        if (a.head != b.head) return a.head > b.head;
        if (a.next != b.next) return a.next > b.next;
        // Both 16 bytes long or more: those 16 are equal, the rest decides.
        const std::size_t skip = a.size >= 16 && b.size >= 16 ? 16 : 0;
        return std::string_view(a.data + skip, a.size - skip) >
               std::string_view(b.data + skip, b.size - skip);
    });
}
