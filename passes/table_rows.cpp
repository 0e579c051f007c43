#include "passes/table_rows.h"

#include <algorithm>
#include <cstring>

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
    std::uint64_t head = 0;
    for (std::size_t i = 0; i < 8; ++i)
        head = head << 8 | (i < row.size() ? static_cast<unsigned char>(row[i]) : 0u);
    rows_.push_back({head, data, row.size()});
}

void TableRows::sortDescending() {
    // The heads decide most comparisons; equal heads (a shorter row padded
    // with zero bytes included) fall back to the whole rows.
    std::sort(rows_.begin(), rows_.end(), [](const Row& a, const Row& b) {
        if (a.head != b.head) return a.head > b.head;
        return std::string_view(a.data, a.size) > std::string_view(b.data, b.size);
    });
}
