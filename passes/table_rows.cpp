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
    // First by the first 16 bytes as two numbers, which decide most places
    // cheaply; then each run of rows that share them by the whole rows (a
    // shorter row padded with zero bytes shares them with a longer one).
    const auto byHeads = [](const Row& a, const Row& b) {
        return a.head != b.head ? a.head > b.head : a.next > b.next;
    };
    const auto byRows = [](const Row& a, const Row& b) {
        return std::string_view(a.data, a.size) > std::string_view(b.data, b.size);
    };
    std::sort(rows_.begin(), rows_.end(), byHeads);
    for (auto first = rows_.begin(); first != rows_.end();) {
        auto last = first + 1;
        while (last != rows_.end() && last->head == first->head && last->next == first->next)
            ++last;
        if (last - first > 1) std::sort(first, last, byRows);
        first = last;
    }
}
